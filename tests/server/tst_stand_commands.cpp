// The organiser's commands for stands, run as the organiser runs them beside a running service:
// a token rotated is refused at the service's next batch and the new one taken, a token revoked
// is refused while the stand's counts stay, the list says which is which, and a mistaken
// command ends with a reason and changes nothing.
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "raw_client.h"
#include "sample_batch.h"
#include "server_process.h"
#include "stats/clock.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace zelvar;
using namespace std::chrono_literals;

namespace {

struct Run
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Run command(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(ZELVAR_SERVER_EXECUTABLE), arguments);
    Run run;
    if (!process.waitForFinished(30000))
        return run;
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

int postBatch(int port, const QByteArray& token, std::int64_t from)
{
    const std::string body = stats::batchJson(sampleBatch(from));
    RawClient client("127.0.0.1", port);
    client.send("POST /api/stats HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nAuthorization: Bearer " +
                token.toStdString() + "\r\nContent-Type: application/json\r\nContent-Length: " +
                std::to_string(body.size()) + "\r\n\r\n" + body);
    return RawClient::statusOf(client.receive(10s));
}

// A quarter of an hour a few hours ago: no batch ahead of the service's clock, none too old for it.
const std::int64_t quarter = stats::secondsNow() / 900 * 900 - 3 * 3600;

} // namespace

class TestStandCommands : public QObject
{
    Q_OBJECT

private slots:
    void tokensChangeUnderARunningService();
    void mistakenCommands_data();
    void mistakenCommands();
};

void TestStandCommands::tokensChangeUnderARunningService()
{
    QTemporaryDir folder;
    const QString database = folder.filePath(QStringLiteral("stats.db"));
    const QStringList db{QStringLiteral("--stats-db"), database};
    const Run hallA = command(db + QStringList{QStringLiteral("--add-stand"), QStringLiteral("Hala A")});
    const Run hallB = command(db + QStringList{QStringLiteral("--add-stand"), QStringLiteral("Hala B")});
    QCOMPARE(hallA.status, 0);
    QCOMPARE(hallB.status, 0);
    const QByteArray tokenA = hallA.out.trimmed();
    const QByteArray tokenB = hallB.out.trimmed();
    QCOMPARE(tokenA.size(), 64);

    QProcess service;
    const int port = startServerProcess(service, db);
    QVERIFY(port > 0);
    QCOMPARE(postBatch(port, tokenA, quarter), 200);
    QCOMPARE(postBatch(port, tokenB, quarter), 200);

    const Run rotated = command(db + QStringList{QStringLiteral("--rotate-stand"), QStringLiteral("Hala A")});
    QCOMPARE(rotated.status, 0);
    const QByteArray newTokenA = rotated.out.trimmed();
    QCOMPARE(newTokenA.size(), 64);
    QVERIFY(newTokenA != tokenA);
    // Shown once, on standard output alone: nothing of it in what is said beside.
    QVERIFY(!rotated.err.contains(newTokenA));
    QCOMPARE(postBatch(port, tokenA, quarter + 900), 401);
    QCOMPARE(postBatch(port, newTokenA, quarter + 900), 200);

    const Run revoked = command(db + QStringList{QStringLiteral("--revoke-stand"), QStringLiteral("Hala B")});
    QCOMPARE(revoked.status, 0);
    QCOMPARE(revoked.out, QByteArray());
    QCOMPARE(postBatch(port, tokenB, quarter + 900), 401);

    const Run listed = command(db + QStringList{QStringLiteral("--list-stands")});
    QCOMPARE(listed.status, 0);
    const QList<QByteArray> lines = listed.out.trimmed().split('\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[1].startsWith("Hala A\tważny\t"), lines[1].constData());
    QVERIFY2(lines[2].startsWith("Hala B\tunieważniony\t"), lines[2].constData());
    // Both sent a batch: the list says when, to the minute.
    QVERIFY2(!lines[1].endsWith("\t–") && !lines[2].endsWith("\t–"), listed.out.constData());
    QVERIFY(!listed.out.contains(tokenA) && !listed.out.contains(newTokenA) && !listed.out.contains(tokenB));

    // A revoked stand is given a token again by rotation.
    const Run again = command(db + QStringList{QStringLiteral("--rotate-stand"), QStringLiteral("Hala B")});
    QCOMPARE(again.status, 0);
    QCOMPARE(postBatch(port, again.out.trimmed(), quarter + 1800), 200);
    // Stopped as the test's last step; how the service stops is tst_zelvar_server's to check.
    service.terminate();
    if (!service.waitForFinished(10000)) {
        service.kill();
        service.waitForFinished();
    }
}

void TestStandCommands::mistakenCommands_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("says");
    const QString db = QStringLiteral("--stats-db");
    QTest::newRow("list without a store")
        << QStringList{QStringLiteral("--list-stands")} << 2 << QByteArray("wymagają --stats-db");
    QTest::newRow("rotate without a store")
        << QStringList{QStringLiteral("--rotate-stand"), QStringLiteral("Hala A")} << 2
        << QByteArray("wymagają --stats-db");
    QTest::newRow("rotate, no name") << QStringList{db, QString(), QStringLiteral("--rotate-stand")} << 2
                                     << QByteArray("brak wartości");
    QTest::newRow("rotate a stand not there")
        << QStringList{db, QString(), QStringLiteral("--rotate-stand"), QStringLiteral("Hala C")} << 1
        << QByteArray("nie ma stoiska Hala C");
    QTest::newRow("revoke a stand not there")
        << QStringList{db, QString(), QStringLiteral("--revoke-stand"), QStringLiteral("Hala C")} << 1
        << QByteArray("nie ma stoiska Hala C");
    QTest::newRow("revoke, a name with markup")
        << QStringList{db, QString(), QStringLiteral("--revoke-stand"), QStringLiteral("<b>Hala</b>")} << 2
        << QByteArray("nie ma stoiska o takiej nazwie");
    QTest::newRow("rotate, a name too long")
        << QStringList{db, QString(), QStringLiteral("--rotate-stand"), QString(41, QLatin1Char('a'))} << 2
        << QByteArray("nie ma stoiska o takiej nazwie");
}

void TestStandCommands::mistakenCommands()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, says);
    QTemporaryDir folder;
    const QString database = folder.filePath(QStringLiteral("stats.db"));
    const Run added = command(
        {QStringLiteral("--stats-db"), database, QStringLiteral("--add-stand"), QStringLiteral("Hala A")});
    QCOMPARE(added.status, 0);
    // The store's place goes where the table leaves it empty.
    for (QString& argument : arguments) {
        if (argument.isEmpty())
            argument = database;
    }
    const Run run = command(arguments);
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(says), run.err.constData());
    QCOMPARE(run.out, QByteArray());
    // Nothing changed: the stand's token is still the one it was given.
    const Run listed = command({QStringLiteral("--stats-db"), database, QStringLiteral("--list-stands")});
    QVERIFY2(listed.out.contains("Hala A\tważny\t"), listed.out.constData());
}

QTEST_GUILESS_MAIN(TestStandCommands)
#include "tst_stand_commands.moc"
