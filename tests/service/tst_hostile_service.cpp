// The client against a service that misbehaves on purpose: every exchange ends, in time,
// with a bounded amount of memory, and with exactly one request on the wire.
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "memory_probe.h"
#include "scripted_http_server.h"
#include "service/health_api.h"
#include "wire/health_api_exception.h"
#include "wire/service_error.h"

#include <QElapsedTimer>
#include <QTest>

using namespace zelvar;
using namespace std::chrono_literals;

namespace {

ZelvarInput sample()
{
    // Fixed values will do, because the scripted replies do not depend on what is asked.
    return {40, "M", 80.0, 180.0, std::nullopt, 3, 1, 1, 1, 1, 3};
}

// Takes 2 * depth bytes: nested(2) is "[[]]".
QByteArray nested(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

// Each header in extra must bring its own CRLF; the one added at the end is the blank line that
// closes the head.
QByteArray head(int status, const QByteArray& extra)
{
    return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nContent-Type: application/json\r\n" +
           extra + "\r\n";
}

// An honest reply, with the true length, for the rows where only the content is hostile.
QByteArray whole(int status, const QByteArray& body)
{
    return head(status, "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n") +
           body;
}

// The index is taken modulo 10 to keep every key at two characters. For 10,000 entries the list is
// 4 + 9,999 * 5 = 49,999 bytes, which with the fields around it stays below 64 KiB.
QByteArray manyRecommendations(int count)
{
    QByteArray keys;
    for (int i = 0; i < count; ++i)
        keys += (i ? ",\"k" : "\"k") + QByteArray::number(i % 10) + '"';
    return R"({"practices":0,"zelvar":50.0,"potential":45.0,"add_years":-3.0,"pot_add_years":9.2,)"
           R"("recommendations":[)" +
           keys + "]}";
}

// What a finished exchange came to, in words a table can hold.
QString outcomeOf(const QFuture<ZelvarResult>& future)
{
    // The future must be finished, since result() would otherwise block the event loop it is
    // waiting for. HealthApiException is caught first, so that its prefix holds even if a
    // ServiceError handler could take it too.
    try {
        const ZelvarResult result = future.result();
        return QStringLiteral("result with %1 recommendations").arg(result.recommendations.size());
    } catch (const HealthApiException& answer) {
        return QStringLiteral("answer: ") + QString::fromStdString(answer.message());
    } catch (const ServiceError& error) {
        return QStringLiteral("error: ") + QString::fromUtf8(error.what());
    }
}

const QString tooLarge =
    QStringLiteral("error: nieprawidłowa odpowiedź serwera: odpowiedź jest większa niż 64 KiB");

} // namespace

class TestHostileService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hostileReplies_data();
    void hostileReplies();
};

void TestHostileService::initTestCase()
{
    // Warm Qt Network up once, so the first case does not pay for loading it.
    ScriptedHttpServer server;
    server.respond(500, "application/json", "{}");
    HealthApi api(server.baseUrl());
    const QFuture<ZelvarResult> future = api.compute(sample());
    // How this exchange ends does not matter, only that it does.
    QTRY_VERIFY(future.isFinished());
}

void TestHostileService::hostileReplies_data()
{
    QTest::addColumn<QByteArray>("reply");  // the whole reply, or its head when streamed
    QTest::addColumn<QByteArray>("stream"); // repeated after the head for as long as read
    QTest::addColumn<bool>("closeAfterRead");
    QTest::addColumn<QString>("outcome");

    const QByteArray none;
    QTest::newRow("message nested 200,000 deep (400 KB)")
        << whole(500, R"({"message":)" + nested(200000) + "}") << none << false << tooLarge;
    // 60,000 brackets fit the size limit, so depth alone makes the body unusable. The status was
    // an error already, so the client falls back to its text instead of reporting bad JSON.
    QTest::newRow("message nested 30,000 deep, within the size limit")
        << whole(500, R"({"message":)" + nested(30000) + "}") << none << false
        << QStringLiteral("answer: Błąd serwera (500)");
    // A message that is not a string is shown as its JSON text, here forty brackets.
    QTest::newRow("message nested 20 deep is still shown")
        << whole(500, R"({"message":)" + nested(20) + "}") << none << false
        << QStringLiteral("answer: ") + QString::fromLatin1(nested(20));
    // The same depth under status 200 has no status text to fall back on and becomes an error
    // about the nesting.
    QTest::newRow("result nested 30,000 deep")
        << whole(200, R"({"practices":)" + nested(30000) + "}") << none << false
        << QStringLiteral("error: nieprawidłowa odpowiedź serwera: JSON jest zagnieżdżony zbyt głęboko");
    QTest::newRow("complete 1 MiB body")
        << whole(200, QByteArray(1024 * 1024, ' ')) << none << false << tooLarge;
    QTest::newRow("endless body, no length")
        << head(200, "Connection: close\r\n") << QByteArray(16 * 1024, ' ') << false << tooLarge;
    // Chunk sizes are hexadecimal: "4000" announces 0x4000 = 16384 bytes. The two numbers must
    // change together, or the row would test broken framing instead of size.
    QTest::newRow("endless chunked body") << head(200, "Transfer-Encoding: chunked\r\n")
                                          << QByteArray("4000\r\n") + QByteArray(0x4000, ' ') + "\r\n"
                                          << false << tooLarge;
    QTest::newRow("announces 1 GB and streams")
        << head(200, "Content-Length: 1000000000\r\n") << QByteArray(16 * 1024, ' ') << false << tooLarge;
    // What arrives is complete JSON, but it falls short of the 5000 bytes announced, so it must
    // not be taken for a result.
    QTest::newRow("announces more than it sends, then closes")
        << head(200, "Content-Length: 5000\r\nConnection: close\r\n") + manyRecommendations(1) << none
        << false << QStringLiteral("error: serwer zamknął połączenie");
    // Only the announced 20 bytes count as the body, which cuts it to {"practices":0,"zelv and
    // leaves invalid JSON.
    QTest::newRow("announces less than it sends")
        << head(200, "Content-Length: 20\r\nConnection: close\r\n") + manyRecommendations(1) << none << false
        << QStringLiteral("error: nieprawidłowa odpowiedź serwera: treść nie jest poprawnym JSON-em");
    QTest::newRow("10,000 recommendations") << whole(200, manyRecommendations(10000)) << none << false
                                            << QStringLiteral("result with 10000 recommendations");
    QTest::newRow("reads the request, then closes")
        << none << none << true << QStringLiteral("error: serwer zamknął połączenie bez odpowiedzi");
    QTest::newRow("407 with a message")
        << whole(407, R"({"message":"Wymagane logowanie pośrednika"})") << none << false
        << QStringLiteral("answer: Wymagane logowanie pośrednika");
    // 401 and 407 normally invite a second try with credentials. Here they must end as plain
    // answers, and the request count at the end of the test rules out a repeat.
    QTest::newRow("407 without a body")
        << whole(407, QByteArray()) << none << false << QStringLiteral("answer: Błąd serwera (407)");
    QTest::newRow("401 without a body")
        << whole(401, QByteArray()) << none << false << QStringLiteral("answer: Błąd serwera (401)");
}

void TestHostileService::hostileReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, stream);
    QFETCH(bool, closeAfterRead);
    QFETCH(QString, outcome);

    ScriptedHttpServer server;
    // The order matters: a row that closes after reading has neither reply nor stream, and a
    // filled stream means that reply is only the head.
    if (closeAfterRead)
        server.closeAfterRead();
    else if (!stream.isEmpty())
        server.stream(reply, stream);
    else
        server.setResponse(reply);

    // Memory and time are measured from here, after the server has its script, so preparing the
    // reply is not counted.
    const MemoryProbe memory;
    QElapsedTimer clock;
    clock.start();
    qint64 elapsedMs = 0;
    {
        HealthApi api(server.baseUrl());
        const QFuture<ZelvarResult> future = api.compute(sample());
        // The wait is a second longer than the 5000 ms allowed below, so an exchange that ends
        // slightly late is reported with its measured time.
        QVERIFY(QTest::qWaitFor([&] { return future.isFinished(); }, 6000));
        // Read before the client is destroyed, so its clean-up does not count towards the
        // exchange.
        elapsedMs = clock.elapsed();
        QCOMPARE(outcomeOf(future), outcome);
    }
    const qint64 growthKiB = memory.growthKiB();
    qInfo("%s: %lld ms, peak %+lld KiB", QTest::currentDataTag(), elapsedMs, growthKiB);

    QVERIFY2(elapsedMs <= 5000, qPrintable(QString::number(elapsedMs)));
    // 16 MiB is far above the 64 KiB a body may have, which leaves room for the library's buffers
    // yet catches a client that keeps storing an endless stream.
    QVERIFY2(growthKiB <= 16 * 1024, qPrintable(QString::number(growthKiB)));
    // A client that tried again would have done so before giving up.
    QCOMPARE(server.requests().size(), 1);
}

QTEST_GUILESS_MAIN(TestHostileService)
#include "tst_hostile_service.moc"
