// A visitor typing at human rhythms, the real application scoring through the real service: the
// service must never refuse the application's own traffic. Time runs ten times faster than at a
// stand (the service's rate, the application's wait and spacing, the visitor's pauses alike), so
// that the rhythms are the same and the suite does not wait out real seconds; at the stand's own
// pace where every instruction costs several times as much (the sanitizers, Wine), since a
// keystroke's own work there is as long as a tenth of the margins.
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "app/command_line.h"
#include "app/zelvar_app.h"
#include "frame_budget.h"
#include "sample_visitor.h"
#include "server_process.h"
#include "settings_reset.h"
#include "stand_window.h"
#include "ui/questionnaire/home_screen.h"
#include "ui/visitor/home_screen_state.h"
#include "ui/visitor/remote_scoring.h"
#include "ui/widgets/translations.h"
#include "warning_guard.h"
#include "wire/protocol.h"

#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using namespace zelvar;

namespace {

const int speedUp = visitorPaceSpeedUp();

// The real service, its default rate ten times faster and its own burst.
int startServer(QProcess& server)
{
    return startServerProcess(
        server, {QStringLiteral("--rate-limit"), QString::number(protocol::defaultRateLimit * speedUp),
                 QStringLiteral("--rate-burst"), QString::number(protocol::defaultRateBurst)});
}

} // namespace

class TestRemoteVisitor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareAppTest(); }
    void cleanup() { resetSettings(); }
    void humanRhythmsAreNeverRefused_data();
    void humanRhythmsAreNeverRefused();
};

void TestRemoteVisitor::humanRhythmsAreNeverRefused_data()
{
    QTest::addColumn<int>("shortestPauseMs");
    QTest::addColumn<int>("longestPauseMs");
    // Just past the 800 ms wait, again and again: on main the second request met 429.
    QTest::newRow("0.85 s between keystrokes") << 850 << 850;
    QTest::newRow("0.5 to 1.5 s between keystrokes") << 500 << 1500;
}

void TestRemoteVisitor::humanRhythmsAreNeverRefused()
{
    QFETCH(int, shortestPauseMs);
    QFETCH(int, longestPauseMs);
    QProcess server;
    const int port = startServer(server);
    QVERIFY(port > 0);
    const CommandLine commandLine = parseCommandLine({QStringLiteral("zelvar"), QStringLiteral("--server"),
                                                      QStringLiteral("http://127.0.0.1:%1").arg(port)});
    QCOMPARE(commandLine.action, CommandLine::Action::run);
    applyCommandLine(commandLine);

    ZelvarApp window;
    window.resize(1200, 800);
    window.show();
    HomeScreen& home = *window.homeScreen();
    HomeScreenState& state = *home.state();
    state.remote().setDebounce(RemoteScoring::defaultDebounce / speedUp);
    state.remote().setSpacing(RemoteScoring::defaultSpacing / speedUp);
    // The answers arrive at once; the keystrokes that follow each end in a request.
    fill(state, manOfFifty());

    QRandomGenerator random(20261217);
    QStringList errors;
    int keystrokes = 0;
    const auto pause = [&] {
        QTest::qWait(
            (shortestPauseMs + static_cast<int>(random.bounded(longestPauseMs - shortestPauseMs + 1))) /
            speedUp);
        if (state.error())
            errors << translated(*state.error());
    };
    // A name typed letter by letter, then the weight corrected digit by digit.
    QLineEdit* name = home.field(FormField::name);
    const QString typed = QStringLiteral("Katarzyna");
    for (const QChar letter : typed) {
        QTest::keyClick(name, letter.toLatin1());
        ++keystrokes;
        pause();
    }
    QLineEdit* weight = home.field(FormField::weight);
    weight->setFocus();
    weight->end(false);
    for (const char key : {'\b', '\b', '8', '5'}) {
        QTest::keyClick(weight, key == '\b' ? Qt::Key_Backspace : static_cast<Qt::Key>(key));
        ++keystrokes;
        pause();
    }
    QTRY_VERIFY(!state.busy());
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
    QVERIFY(state.result().has_value());

    server.terminate();
    QVERIFY(server.waitForFinished(30000));
    const QString log = QString::fromUtf8(server.readAllStandardError());
    QVERIFY2(!log.contains(QStringLiteral(" 429")), qPrintable(log));
    // Asked along the way as well as at the end, never more than once a keystroke; where a
    // keystroke came within a second of the last request, the next one replaced it. How many
    // along the way depends on the machine's load (a pause only just past the wait, ten times
    // faster, leaves the timer a few milliseconds), so only "more than one" is certain.
    static const QRegularExpression answer(QStringLiteral("POST /api/zelvar 200"));
    const auto answered = log.count(answer);
    QVERIFY2(answered >= 2 && answered <= keystrokes, qPrintable(log));
}

QTEST_MAIN(TestRemoteVisitor)
#include "tst_remote_visitor.moc"
