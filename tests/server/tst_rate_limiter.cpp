// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "server/rate_limiter.h"
#include "wire/protocol.h"

#include <QTest>

using namespace zelvar;
using namespace std::chrono_literals;

class TestRateLimiter : public QObject
{
    Q_OBJECT

private slots:
    void arrivals_data();
    void arrivals();
    void addressesHaveBucketsOfTheirOwn();
    void zeroTurnsTheLimitOff();
    void manyAddressesAreForgottenOnceFull();
    void newAddressesNeverPileUp();
    void theCapForgetsTheOldestFirst();
};

using Times = QList<int>; // milliseconds from the first request
using Answers = QList<bool>;

void TestRateLimiter::arrivals_data()
{
    QTest::addColumn<int>("perSecond");
    QTest::addColumn<int>("burst");
    QTest::addColumn<Times>("times");
    QTest::addColumn<Answers>("allowed");

    // What main refused: the application's own rhythm, a request 800+ ms after the last keystroke.
    QTest::newRow("defaults, 0.85 s apart") << 1 << 5 << Times{0, 850} << Answers{true, true};
    QTest::newRow("defaults, a visitor's pauses")
        << 1 << 5 << Times{0, 850, 1700, 2900, 3400} << Answers{true, true, true, true, true};
    // The client never sends more often than once a second: forty of those pass however long.
    Times steady;
    for (int i = 0; i < 40; ++i)
        steady << i * 1000;
    QTest::newRow("defaults, once a second for 40 s") << 1 << 5 << steady << Answers(40, true);
    // A flood: six at once (the burst and the one the rate allows), then one a second.
    Times flood;
    for (int i = 0; i < 20; ++i)
        flood << i * 50;
    Answers floodAnswers(20, false);
    for (int i = 0; i < 6; ++i)
        floodAnswers[i] = true;
    QTest::newRow("defaults, 20 in one second") << 1 << 5 << flood << floodAnswers;
    QTest::newRow("refused requests take nothing")
        << 1 << 0 << Times{0, 500, 999, 1000, 1999, 2000} << Answers{true, false, false, true, false, true};
    QTest::newRow("no burst: one a second") << 1 << 0 << Times{0, 999, 1000} << Answers{true, false, true};
    QTest::newRow("burst refills at the rate")
        << 1 << 2 << Times{0, 0, 0, 0, 1000, 1000, 3000, 3000, 3000}
        << Answers{true, true, true, false, true, false, true, true, false};
    QTest::newRow("higher rate") << 4 << 0 << Times{0, 249, 250, 500} << Answers{true, false, true, true};
}

void TestRateLimiter::arrivals()
{
    QFETCH(int, perSecond);
    QFETCH(int, burst);
    QFETCH(Times, times);
    QFETCH(Answers, allowed);
    RateLimiter limiter(perSecond, burst);
    const auto t0 = RateLimiter::Clock::time_point{} + 100s;
    for (qsizetype i = 0; i < times.size(); ++i)
        QVERIFY2(limiter.allow("a", t0 + std::chrono::milliseconds(times[i])) == allowed[i],
                 qPrintable(QStringLiteral("request %1 at %2 ms").arg(i).arg(times[i])));
}

void TestRateLimiter::addressesHaveBucketsOfTheirOwn()
{
    RateLimiter limiter(protocol::defaultRateLimit, 0);
    const auto t0 = RateLimiter::Clock::time_point{} + 100s;
    QVERIFY(limiter.allow("a", t0));
    QVERIFY(!limiter.allow("a", t0 + 999ms));
    QVERIFY(limiter.allow("b", t0 + 999ms));
    QVERIFY(limiter.allow("a", t0 + 1000ms));
}

void TestRateLimiter::zeroTurnsTheLimitOff()
{
    RateLimiter limiter(0, 0);
    const auto t0 = RateLimiter::Clock::now();
    for (int i = 0; i < 100; ++i)
        QVERIFY(limiter.allow("a", t0));
}

// Thousands of one-off addresses must not make one that keeps coming lose its place.
void TestRateLimiter::manyAddressesAreForgottenOnceFull()
{
    RateLimiter limiter(1, 0);
    const auto t0 = RateLimiter::Clock::time_point{} + 100s;
    QVERIFY(limiter.allow("busy", t0));
    for (int i = 0; i < 5000; ++i)
        QVERIFY(limiter.allow("one-off " + std::to_string(i), t0 + std::chrono::milliseconds(i / 10)));
    QVERIFY(!limiter.allow("busy", t0 + 600ms));
    QVERIFY(limiter.allow("busy", t0 + 1000ms));
}

// Six thousand new addresses a second for half a minute: only those whose buckets are not full
// yet are remembered, the few seconds' worth, never the whole crowd.
void TestRateLimiter::newAddressesNeverPileUp()
{
    RateLimiter limiter(protocol::defaultRateLimit, protocol::defaultRateBurst);
    const auto t0 = RateLimiter::Clock::time_point{} + 100s;
    constexpr int perSecond = 6000;
    std::size_t most = 0;
    for (int i = 0; i < 30 * perSecond; ++i) {
        const auto now = t0 + std::chrono::microseconds(i * (1000000 / perSecond));
        QVERIFY(limiter.allow("10." + std::to_string(i), now));
        most = std::max(most, limiter.tracked());
    }
    // A lone request's bucket is full again a second later.
    QVERIFY2(most <= 2 * perSecond, qPrintable(QString::number(most)));
}

void TestRateLimiter::theCapForgetsTheOldestFirst()
{
    RateLimiter limiter(1, 0, 3);
    const auto t0 = RateLimiter::Clock::time_point{} + 100s;
    for (const char* client : {"a", "b", "c"})
        QVERIFY(limiter.allow(client, t0));
    QCOMPARE(limiter.tracked(), 3u);
    QVERIFY(limiter.allow("d", t0)); // past the cap: "a", tracked longest, is forgotten
    QCOMPARE(limiter.tracked(), 3u);
    QVERIFY(limiter.allow("a", t0 + 1ms));  // starts again with a full bucket
    QVERIFY(!limiter.allow("c", t0 + 1ms)); // still remembered
}

QTEST_APPLESS_MAIN(TestRateLimiter)
#include "tst_rate_limiter.moc"
