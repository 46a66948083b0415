#include "server/rate_limiter.h"

#include <QTest>

using namespace zelvar;
using namespace std::chrono_literals;

class TestRateLimiter : public QObject
{
    Q_OBJECT

private slots:
    void onePerSecondPerAddress();
    void zeroTurnsTheLimitOff();
};

void TestRateLimiter::onePerSecondPerAddress()
{
    RateLimiter limiter(1);
    const auto t0 = RateLimiter::Clock::time_point{} + 100s;
    QVERIFY(limiter.allow("a", t0));
    QVERIFY(!limiter.allow("a", t0 + 999ms));
    QVERIFY(limiter.allow("b", t0 + 999ms));
    QVERIFY(limiter.allow("a", t0 + 1000ms));
}

void TestRateLimiter::zeroTurnsTheLimitOff()
{
    RateLimiter limiter(0);
    const auto t0 = RateLimiter::Clock::now();
    for (int i = 0; i < 100; ++i)
        QVERIFY(limiter.allow("a", t0));
}

QTEST_APPLESS_MAIN(TestRateLimiter)
#include "tst_rate_limiter.moc"
