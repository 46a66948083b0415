// A stand that dies or freezes is started again at once, by a supervisor of its own; the staff's
// exit ends both. First against a stand-in child with short times, then the real `zelvar --stand`
// crashed by its test trigger, killed and frozen by the system.
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "app/stand_supervisor.h"
#include "frame_budget.h"
#include "warning_guard.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTest>

using namespace zelvar;
using namespace std::chrono_literals;

namespace {

// Where every start-up takes several times as long (under the sanitizers, and under Wine, where
// loading Qt alone takes half a second), the stand-in's times grow with it.
const int slowness = frameBudgetMs / 16;

SupervisorTimings quick()
{
    SupervisorTimings timings;
    timings.silence = 400ms * slowness;
    timings.restartDelay = 50ms;
    timings.burst = 3;
    timings.burstWindow = 60s;
    timings.backoff = 1500ms * slowness;
    return timings;
}

// The children of a process, from Linux's /proc; empty where there is none.
QList<qint64> childrenOf(qint64 pid)
{
    QList<qint64> children;
    QFile file(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return children;
    for (const QByteArray& field : file.readAll().split(' ')) {
        if (!field.trimmed().isEmpty())
            children << field.trimmed().toLongLong();
    }
    return children;
}

// Running, not merely waiting to be reaped.
bool alive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype afterName = line.lastIndexOf(')');
    return afterName > 0 && line.mid(afterName + 2, 1) != "Z";
}

// `zelvar --stand` as the stand computer starts it, on no display: the program's variant with
// the test hooks, which the shipped one lacks.
struct RealStand
{
    explicit RealStand(const QString& fault = {}, int silenceMs = 0, const QStringList& options = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.remove(QString::fromLatin1(StandSupervisor::supervisedVariable));
        if (!fault.isEmpty())
            environment.insert(QStringLiteral("ZELVAR_TEST_FAULT"), fault);
        if (silenceMs > 0)
            environment.insert(QStringLiteral("ZELVAR_TEST_SILENCE_MS"), QString::number(silenceMs));
        process.setProcessEnvironment(environment);
        // What the supervisor says goes to standard error; its standard output stays empty.
        process.setReadChannel(QProcess::StandardError);
        process.start(QStringLiteral(ZELVAR_TEST_VARIANT), QStringList{QStringLiteral("--stand")} + options);
    }
    ~RealStand()
    {
        process.kill();
        process.waitForFinished(5000);
    }

    // Waits for the next line the supervisor writes about a restart.
    QString nextRestartLine(int timeoutMs)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < timeoutMs) {
            if (!process.canReadLine())
                process.waitForReadyRead(100);
            while (process.canReadLine()) {
                const QString line = QString::fromUtf8(process.readLine()).trimmed();
                lines << line;
                if (line.contains(QStringLiteral("uruchamiam je ponownie")))
                    return line;
            }
        }
        return {};
    }

    QProcess process;
    QStringList lines; // all it wrote so far
};

} // namespace

class TestStandSupervisor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { failOnWarnings(); }
    void restartsUnlessTheStaffEnded_data();
    void restartsUnlessTheStaffEnded();
    void backsOffWhenItKeepsFailing();
    void realStandCrashedByItsTrigger();
    void realStandKilledOrFrozen_data();
    void realStandKilledOrFrozen();
    void shippedProgramHasNoTestHooks();
    void aRetiredOptionIsSaidOnce();
    void restartsHandedAreBounded_data();
    void restartsHandedAreBounded();
};

// The count the supervisor hands its child is read as outside text all the same: a number within
// the beat's bound, or none.
void TestStandSupervisor::restartsHandedAreBounded_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("supervised");
    QTest::addColumn<qint64>("told");
    QTest::newRow("one") << QByteArray("1") << true << qint64{1};
    QTest::newRow("none") << QByteArray("0") << true << qint64{0};
    QTest::newRow("empty") << QByteArray() << true << qint64{0};
    QTest::newRow("not a number") << QByteArray("drei") << true << qint64{0};
    QTest::newRow("negative") << QByteArray("-4") << true << qint64{0};
    QTest::newRow("past the bound") << QByteArray("100001") << true << qint64{100000};
    QTest::newRow("past any integer") << QByteArray(4096, '9') << true << qint64{0};
    QTest::newRow("not supervised") << QByteArray("3") << false << qint64{0};
}

void TestStandSupervisor::restartsHandedAreBounded()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, supervised);
    QFETCH(qint64, told);
    const auto restore = qScopeGuard([] {
        qunsetenv(StandSupervisor::supervisedVariable);
        qunsetenv(StandSupervisor::restartsVariable);
    });
    if (supervised)
        qputenv(StandSupervisor::supervisedVariable, "1");
    qputenv(StandSupervisor::restartsVariable, value);
    QCOMPARE(static_cast<qint64>(StandSupervisor::restartsToTell()), told);
}

void TestStandSupervisor::restartsUnlessTheStaffEnded_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<bool>("restarted");
    QTest::newRow("crash") << QStringLiteral("crash:100") << true;
    QTest::newRow("hang") << QStringLiteral("hang:100") << true;
    QTest::newRow("exit with an error") << QStringLiteral("exit:3:100") << true;
    QTest::newRow("the staff's exit") << QStringLiteral("exit:0:100") << false;
}

void TestStandSupervisor::restartsUnlessTheStaffEnded()
{
    QFETCH(QString, order);
    QFETCH(bool, restarted);
    StandSupervisor supervisor(QStringLiteral(ZELVAR_SUPERVISED_CHILD), {order}, quick());
    QSignalSpy restarts(&supervisor, &StandSupervisor::restarted);
    QSignalSpy finished(&supervisor, &StandSupervisor::finished);
    QElapsedTimer clock;
    clock.start();
    supervisor.start();
    if (restarted) {
        QTRY_COMPARE_WITH_TIMEOUT(restarts.size(), 1, 5000 * slowness);
        QVERIFY(finished.isEmpty());
        // The next one is up and beating.
        QTRY_VERIFY_WITH_TIMEOUT(supervisor.childProcessId() > 0, 5000 * slowness);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 5000 * slowness);
        QCOMPARE(finished.constFirst().constFirst().toInt(), 0);
        QTest::qWait(200);
        QVERIFY(restarts.isEmpty());
    }
}

// A stand that cannot stay up is not started in a tight loop: past the burst, the backoff.
void TestStandSupervisor::backsOffWhenItKeepsFailing()
{
    const SupervisorTimings timings = quick();
    StandSupervisor supervisor(QStringLiteral(ZELVAR_SUPERVISED_CHILD), {QStringLiteral("crash:0")}, timings);
    QElapsedTimer clock;
    QList<qint64> at; // when each restart was decided
    connect(&supervisor, &StandSupervisor::restarted, this, [&] { at << clock.elapsed(); });
    clock.start();
    supervisor.start();
    QTRY_COMPARE_WITH_TIMEOUT(at.size(), timings.burst + 2, 10000 * slowness);
    // The burst at the ordinary pace, then a wait of the backoff before the next attempt.
    QVERIFY2(at[timings.burst] < timings.backoff.count(), qPrintable(QString::number(at[timings.burst])));
    const qint64 waited = at[timings.burst + 1] - at[timings.burst];
    QVERIFY2(waited >= timings.backoff.count(), qPrintable(QString::number(waited)));
}

// The real stand, crashing a second after each start: each restart comes well within three
// seconds of the crash before it.
void TestStandSupervisor::realStandCrashedByItsTrigger()
{
    RealStand stand(QStringLiteral("crash:start"));
    QVERIFY(stand.process.waitForStarted());
    QVERIFY(!stand.nextRestartLine(10000).isEmpty());
    QElapsedTimer between;
    between.start();
    // A crash, or on Windows the status an abort leaves (3): either way, never the staff's 0.
    const QString second = stand.nextRestartLine(10000);
    QVERIFY(!second.isEmpty());
    // A restart, start-up and a second of life before the trigger: under three seconds beyond it.
    QVERIFY2(between.elapsed() < 1000 + 3000, qPrintable(QString::number(between.elapsed())));
    QVERIFY(!second.contains(QStringLiteral("--stand")));
}

void TestStandSupervisor::realStandKilledOrFrozen_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("killed") << 9;
    QTest::newRow("frozen") << 19; // SIGSTOP: the process is there, its event loop is not
}

void TestStandSupervisor::realStandKilledOrFrozen()
{
    QFETCH(int, signal);
    // (Under Wine, Linux's /proc is in sight as a folder of the disk, but none of it is Wine's.)
    if (QSysInfo::kernelType() != u"linux")
        QSKIP("the system's own signals and /proc are Linux's");
    const int silenceMs = 1500;
    RealStand stand({}, silenceMs);
    QVERIFY(stand.process.waitForStarted());
    const qint64 supervisor = stand.process.processId();
    QTRY_COMPARE_WITH_TIMEOUT(childrenOf(supervisor).size(), 1, 5000);
    const qint64 first = childrenOf(supervisor).constFirst();
    QTest::qWait(1500); // up and beating

    QElapsedTimer back;
    back.start();
    QProcess::execute(QStringLiteral("kill"), {QStringLiteral("-%1").arg(signal), QString::number(first)});
    QTRY_VERIFY_WITH_TIMEOUT(
        !childrenOf(supervisor).isEmpty() && childrenOf(supervisor).constFirst() != first, silenceMs + 5000);
    const qint64 tookMs = back.elapsed();
    QVERIFY2(tookMs < (signal == 19 ? silenceMs : 0) + 3000, qPrintable(QString::number(tookMs)));
    QVERIFY(!stand.nextRestartLine(3000).isEmpty());

    // The supervisor gone, its stand goes with it: nobody would watch it any more.
    const qint64 second = childrenOf(supervisor).constFirst();
    stand.process.kill();
    stand.process.waitForFinished(5000);
    QTRY_VERIFY_WITH_TIMEOUT(!alive(second), 5000);
}

// No variable of the environment crashes, freezes or hurries the program a stand runs: the
// names are not in it at all, as they are in the variant the tests above use.
void TestStandSupervisor::shippedProgramHasNoTestHooks()
{
    const auto contents = [](const char* path) {
        QFile file(QString::fromLocal8Bit(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray shipped = contents(ZELVAR_EXECUTABLE);
    const QByteArray variant = contents(ZELVAR_TEST_VARIANT);
    QVERIFY(!shipped.isEmpty());
    for (const char* name : {"ZELVAR_TEST_FAULT", "ZELVAR_TEST_SILENCE_MS"}) {
        QVERIFY2(variant.contains(name), name);
        QVERIFY2(!shipped.contains(name), name);
    }
}

// `--stand --form` starts as a stand always does, with one line for the staff: the supervisor's,
// not its child's too, nor again at each restart.
void TestStandSupervisor::aRetiredOptionIsSaidOnce()
{
    RealStand stand(QStringLiteral("crash:start"), 0, {QStringLiteral("--form")});
    QVERIFY(stand.process.waitForStarted());
    // Each restart line comes after a child has read its options and died.
    QVERIFY(!stand.nextRestartLine(10000).isEmpty());
    QVERIFY(!stand.nextRestartLine(10000).isEmpty());
    const QStringList said = stand.lines.filter(QStringLiteral("--form"));
    QVERIFY2(said.size() == 1, qPrintable(stand.lines.join(u'\n')));
    QCOMPARE(said.constFirst(),
             QStringLiteral("zelvar: opcja --form jest wycofana: stoisko zawsze prowadzi krok po kroku"));
}

QTEST_MAIN(TestStandSupervisor)
#include "tst_stand_supervisor.moc"
