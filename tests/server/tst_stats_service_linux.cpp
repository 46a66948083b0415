// The attacks on the counts that only the Linux service meets: PostgreSQL frozen under it, and
// the files' modes under a umask (Windows gives a file its folder's access instead).
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "server_process.h"
#include "stats_client.h"
#include "test_postgres.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <sys/stat.h>

using namespace zelvar;
using namespace zelvar::statsTest;

class TestStatsServiceLinux : public QObject
{
    Q_OBJECT

private slots:
    void aFrozenDatabase();
    void privateFiles();
};

// PostgreSQL frozen (SIGSTOP) under the service: a stand's batch is answered 503 within the
// store's deadline, computations are answered as ever meanwhile, and once it thaws the batch sent
// again is counted once.
void TestStatsServiceLinux::aFrozenDatabase()
{
    TestPostgres postgres;
    QVERIFY2(postgres.isRunning(), qPrintable(postgres.problem()));
    StatsServer stats(postgres.address().toStdString());
    QCOMPARE(postBatch(stats.port(), stats::batchJson(sampleBatch(quarter))).status, 200);
    const std::string body = stats::batchJson(sampleBatch(quarter + 900));
    const auto thaw = qScopeGuard([&postgres] { postgres.freeze(false); });
    QVERIFY(postgres.freeze(true));
    QElapsedTimer clock;
    clock.start();
    const Reply frozen = postBatch(stats.port(), body);
    const qint64 waited = clock.elapsed();
    QCOMPARE(frozen.status, 503);
    QVERIFY2(waited < 10000, qPrintable(QString::number(waited)));
    QCOMPARE(frozen.header("Retry-After"), std::string("30"));
    // The next is refused at once rather than waiting its own deadline.
    clock.restart();
    QCOMPARE(postBatch(stats.port(), body).status, 503);
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(request(stats.port(), "GET", "/healthz").status, 200);
    QVERIFY(postgres.freeze(false));
    int status = 0;
    QTRY_VERIFY_WITH_TIMEOUT((status = postBatch(stats.port(), body).status) == 200, 30000);
    std::int64_t finished = 0;
    for (const StoredCount& row : openStatsStore(postgres.address().toStdString())->counts(0, 4102444800)) {
        if (row.metric == "finished")
            finished += row.value;
    }
    QCOMPARE(finished, 10);
}

// Under the usual umask (022), whatever holds a secret or the counts is its owner's alone: the
// database and its journals, the password line, a stand's token file; a failed --add-stand leaves
// no file.
void TestStatsServiceLinux::privateFiles()
{
    const mode_t before = ::umask(022);
    const auto restore = qScopeGuard([before] { ::umask(before); });
    StatsServer stats;
    QCOMPARE(postBatch(stats.port(), stats::batchJson(sampleBatch(quarter))).status, 200);
    const auto mode = [](const std::string& path) {
        struct stat status
        {
        };
        return ::stat(path.c_str(), &status) == 0 ? static_cast<int>(status.st_mode & 0777) : -1;
    };
    for (const char* suffix : {"", "-wal", "-shm"})
        QCOMPARE(mode(stats.database + suffix), 0600);
    QCOMPARE(mode(stats.passwordFile), 0600);

    const QString tokenFile = stats.folder.filePath(QStringLiteral("hala-b.token"));
    const auto addStand = [&stats](const QString& name, const QString& file) {
        QProcess process;
        process.start(QStringLiteral(ZELVAR_SERVER_EXECUTABLE),
                      {QStringLiteral("--stats-db"), QString::fromStdString(stats.database),
                       QStringLiteral("--add-stand"), name, QStringLiteral("--token-file"), file});
        process.waitForFinished(30000);
        return std::pair(process.exitCode(), process.readAllStandardOutput());
    };
    const auto [made, said] = addStand(QStringLiteral("Hala B"), tokenFile);
    QCOMPARE(made, 0);
    QVERIFY2(said.isEmpty(), said.constData()); // the token is in the file, not on the terminal
    QCOMPARE(mode(tokenFile.toStdString()), 0600);
    QFile file(tokenFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray hallB = file.readAll().trimmed();
    QCOMPARE(hallB.size(), 64);
    QCOMPARE(postBatch(stats.port(), stats::batchJson(sampleBatch(quarter)), "Bearer " + hallB.toStdString())
                 .status,
             200);
    // A name taken, and a name refused: no file left, and nothing beside where it would have been.
    const QString taken = stats.folder.filePath(QStringLiteral("taken.token"));
    QCOMPARE(addStand(QStringLiteral("Hala B"), taken).first, 1);
    QCOMPARE(addStand(QStringLiteral("Hala\u202EB"), taken).first, 2);
    QVERIFY(!QFile::exists(taken));
    QCOMPARE(QDir(stats.folder.path()).entryList({QStringLiteral("taken*")}, QDir::Files), QStringList());
}

QTEST_GUILESS_MAIN(TestStatsServiceLinux)
#include "tst_stats_service_linux.moc"
