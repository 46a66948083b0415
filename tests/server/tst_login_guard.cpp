// Who may try the organiser's password, on a clock of the test's own: a guesser pauses alone,
// longer each round, the organiser elsewhere is never held up by them, and guessers from many
// addresses together get no more than the instance's bucket and one try per address.
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "server/login_guard.h"

#include <QTest>

using namespace zelvar;
using namespace std::chrono_literals;

class TestLoginGuard : public QObject
{
    Q_OBJECT

private slots:
    void aGuesserPausesAloneLongerEachRound();
    void manyGuessersStillLetTheOrganiserIn();
    void memoryIsBounded();
};

void TestLoginGuard::aGuesserPausesAloneLongerEachRound()
{
    LoginGuard guard;
    LoginGuard::Clock::time_point now{};
    std::vector<std::chrono::seconds> pauses;
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < LoginGuard::triesBeforePause; ++i) {
            now += 1s;
            QVERIFY(guard.mayTry("127.0.0.2", now).allowed);
            guard.wrong("127.0.0.2", now);
        }
        const LoginGuard::Verdict paused = guard.mayTry("127.0.0.2", now);
        QVERIFY(!paused.allowed);
        pauses.push_back(paused.wait);
        // The organiser, elsewhere, meanwhile.
        QVERIFY(guard.mayTry("127.0.0.3", now).allowed);
        now += paused.wait;
    }
    QCOMPARE(pauses, (std::vector<std::chrono::seconds>{60s, 120s, 240s, 480s}));
    // The right password ends the guesser's record: a fresh round.
    guard.right("127.0.0.2");
    QVERIFY(guard.mayTry("127.0.0.2", now).allowed);
    QCOMPARE(guard.tracked(), std::size_t{0});
}

void TestLoginGuard::manyGuessersStillLetTheOrganiserIn()
{
    LoginGuard guard;
    const LoginGuard::Clock::time_point now{};
    // Guessers from many addresses, each staying under its own pause, spend the instance's bucket.
    int allowed = 0;
    for (int address = 0; address < 100; ++address) {
        const std::string guesser = "10.0.0." + std::to_string(address);
        for (int i = 0; i < LoginGuard::triesBeforePause - 1; ++i) {
            if (guard.mayTry(guesser, now).allowed) {
                ++allowed;
                guard.wrong(guesser, now);
            }
        }
    }
    // Each address past the bucket got one try, not four.
    QVERIFY2(allowed <= LoginGuard::instanceBurst + 1 + 100, qPrintable(QString::number(allowed)));
    QVERIFY2(allowed < 2 * LoginGuard::instanceBurst + 100, qPrintable(QString::number(allowed)));
    const LoginGuard::Verdict again = guard.mayTry("10.0.0.99", now);
    QVERIFY(!again.allowed);
    QVERIFY(again.wait > 0s);
    // A client with no wrong try is still let through: the organiser gets in from elsewhere.
    QVERIFY(guard.mayTry("192.0.2.1", now).allowed);
    // The bucket fills again with time.
    QVERIFY(guard.mayTry("10.0.0.99", now + again.wait).allowed);
}

void TestLoginGuard::memoryIsBounded()
{
    LoginGuard guard;
    const LoginGuard::Clock::time_point now{};
    for (std::size_t i = 0; i < LoginGuard::capacity + 500; ++i)
        guard.wrong("10." + std::to_string(i), now + std::chrono::hours(i));
    QCOMPARE(guard.tracked(), LoginGuard::capacity);
}

QTEST_GUILESS_MAIN(TestLoginGuard)
#include "tst_login_guard.moc"
