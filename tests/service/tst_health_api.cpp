// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "scripted_http_server.h"
#include "service/health_api.h"
#include "wire/health_api_exception.h"
#include "wire/service_error.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace zelvar;
using namespace Qt::StringLiterals;

// Checks the HealthApi client against a local scripted server that gives one prepared reply or
// stays silent. A test sets the reply, calls compute() and hands the future to failureOf(), which
// waits and turns the outcome into text: empty for a result, otherwise the message of the expected
// exception type. What the server recorded then shows what was sent, or that nothing was. The
// metatype declaration lets a ZelvarInput be a column in a test table.
Q_DECLARE_METATYPE(zelvar::ZelvarInput)

namespace {

// The defaults suit tests that only need an acceptable input. Passing std::nullopt for fat stands
// for an unknown body fat, which goes out as null.
ZelvarInput sample(std::optional<double> fat = 18.5, double weight = 80.0)
{
    return {40, "M", weight, 180.0, fat, 3, 1, 1, 1, 1, 3};
}

// A complete, acceptable result, used where the request or the status is what matters. Keep it
// valid: several tests rely on it to show that a failure came from something other than the body.
const QByteArray resultBody =
    R"({"practices":7,"zelvar":35.9,"potential":35.2,"add_years":8.7,"pot_add_years":9.2,)"
    R"("recommendations":[]})";

// Waits for the future and returns what it failed with, as text; empty for a result.
template <typename Exception> QString failureOf(const QFuture<ZelvarResult>& future, int timeoutMs = 3000)
{
    // The wait runs the event loop, which the exchange needs in order to progress. A future still
    // pending at the timeout gives a marker text, so it cannot be mistaken for a success.
    if (!QTest::qWaitFor([&] { return future.isFinished(); }, timeoutMs))
        return QStringLiteral("<not finished>");
    // result() rethrows the stored exception. One that is not an Exception gives a marker instead
    // of its message, so a test fails when the text is right but the type is wrong.
    try {
        (void)future.result();
    } catch (const Exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("<other exception>");
    }
    return {};
}

} // namespace

// Tests that need a server make their own, so the request counts they check start from zero.
class TestHealthApi : public QObject
{
    Q_OBJECT

private slots:
    void requestIsExact_data();
    void requestIsExact();
    void addressJoining_data();
    void addressJoining();
    void addressIsJoinedNotResolved_data();
    void addressIsJoinedNotResolved();
    void resultReply();
    void serviceErrors_data();
    void serviceErrors();
    void unusableResultIsNotAServiceAnswer();
    void redirectIsNotFollowed();
    void badAddress_data();
    void badAddress();
    void refusedAddress_data();
    void refusedAddress();
    void connectionRefused();
    void wholeExchangeHasItsTimeLimit_data();
    void wholeExchangeHasItsTimeLimit();
    void closeAbandonsTheExchange();
};

void TestHealthApi::requestIsExact_data()
{
    QTest::addColumn<ZelvarInput>("input");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("with body fat") << sample()
                                   << QByteArray(R"({"age":40,"sex":"M","weight":80.0,"height":180.0,)"
                                                 R"("fat":18.5,"sleep":3,"exercise":1,"smoking":1,)"
                                                 R"("alcohol":1,"breakfast":1,"snacking":3})");
    // An unknown body fat is sent as an explicit null; the key is not left out.
    QTest::newRow("without body fat, 72.5 kg")
        << sample(std::nullopt, 72.5)
        << QByteArray(R"({"age":40,"sex":"M","weight":72.5,"height":180.0,"fat":null,"sleep":3,"exercise":1,)"
                      R"("smoking":1,"alcohol":1,"breakfast":1,"snacking":3})");
    // Numbers use the fewest digits that read back as the same double: 0.1 goes out as 0.1, not as
    // a long binary expansion.
    QTest::newRow("shortest round trip")
        << sample(0.1, 70.123456789)
        << QByteArray(R"({"age":40,"sex":"M","weight":70.123456789,"height":180.0,)"
                      R"("fat":0.1,"sleep":3,"exercise":1,"smoking":1,)"
                      R"("alcohol":1,"breakfast":1,"snacking":3})");
}

void TestHealthApi::requestIsExact()
{
    QFETCH(ZelvarInput, input);
    QFETCH(QByteArray, body);

    ScriptedHttpServer server;
    server.respond(200, "application/json", resultBody);
    HealthApi api(server.baseUrl());
    QCOMPARE(failureOf<std::exception>(api.compute(input)), QString());

    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.lastRequestBody(), body);
    // Splitting at the line feed leaves the carriage return on each line, which is why the headers
    // below are compared with a trailing \r and the request line is trimmed.
    const QList<QByteArray> head = server.lastRequestHead().split('\n');
    QCOMPARE(head.first().trimmed(), QByteArray("POST /api/zelvar HTTP/1.1"));
    QVERIFY(head.contains("Content-Type: application/json\r"));
    QVERIFY(head.contains("Content-Length: " + QByteArray::number(body.size()) + "\r"));
    // Header names ignore case, so each line is lowered before the check that neither cookies nor
    // credentials were sent.
    for (const QByteArray& line : head) {
        QVERIFY2(!line.toLower().startsWith("cookie") && !line.toLower().startsWith("authorization"),
                 line.constData());
    }
    api.close();
}

// The suffix is put after the server's address. With no slash or one slash at the end the path
// comes out the same; of two, one stays, so "/prefix//" gives "/prefix//api/zelvar".
void TestHealthApi::addressJoining_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("path");
    QTest::newRow("no slash") << QString() << QByteArray("/api/zelvar");
    QTest::newRow("one slash") << QStringLiteral("/") << QByteArray("/api/zelvar");
    QTest::newRow("base path stays") << QStringLiteral("/v2/") << QByteArray("/v2/api/zelvar");
    // The address keeps "//api/zelvar"; Qt sends a path that would start with "//" with one.
    QTest::newRow("two slashes, no base path") << QStringLiteral("//") << QByteArray("/api/zelvar");
    QTest::newRow("two slashes after a base path")
        << QStringLiteral("/prefix//") << QByteArray("/prefix//api/zelvar");
}

void TestHealthApi::addressJoining()
{
    QFETCH(QString, suffix);
    QFETCH(QByteArray, path);
    ScriptedHttpServer server;
    server.respond(200, "application/json", resultBody);
    HealthApi api(server.baseUrl() + suffix);
    QCOMPARE(failureOf<std::exception>(api.compute(sample())), QString());
    // The request line reads "POST path HTTP/1.1", so the second word is the path as it really
    // went out.
    QCOMPARE(server.lastRequestHead().split(' ').value(1), path);
}

void TestHealthApi::addressIsJoinedNotResolved_data()
{
    QTest::addColumn<QString>("baseUrl");
    QTest::addColumn<QString>("address");
    QTest::newRow("one slash") << u"http://h:1/"_s << u"http://h:1/api/zelvar"_s;
    QTest::newRow("two slashes keep one") << u"http://h:1//"_s << u"http://h:1//api/zelvar"_s;
    QTest::newRow("base path, two slashes keep one")
        << u"http://h:1/prefix//"_s << u"http://h:1/prefix//api/zelvar"_s;
    QTest::newRow("path stays in front") << u"https://h/base"_s << u"https://h/base/api/zelvar"_s;
}

void TestHealthApi::addressIsJoinedNotResolved()
{
    QFETCH(QString, baseUrl);
    QFETCH(QString, address);
    // serviceUrl() is called without a client and nothing is sent, so the host "h" need not exist.
    QCOMPARE(HealthApi::serviceUrl(baseUrl).toString(), address);
}

void TestHealthApi::resultReply()
{
    ScriptedHttpServer server;
    // The values probe the conversions: practices 5.9 is cut to 5 rather than rounded, the whole
    // number 45 is accepted as a double, and a negative add_years stays negative. The last
    // recommendation has a Polish letter, so it also checks that the body is read as UTF-8.
    server.respond(200, "application/json",
                   R"({"practices":5.9,"zelvar":45,"potential":44.5,"add_years":-2.6,"pot_add_years":9.2,)"
                   R"("recommendations":["smoking","ćwiczenia"]})");
    HealthApi api(server.baseUrl());
    QFuture<ZelvarResult> future = api.compute(sample());
    QTRY_VERIFY(future.isFinished());
    const ZelvarResult result = future.result();
    QCOMPARE(result.practices, std::int64_t{5});
    QCOMPARE(result.zelvar, 45.0);
    QCOMPARE(result.add_years, -2.6);
    QCOMPARE(QString::fromStdString(result.recommendations.back()), QStringLiteral("ćwiczenia"));
}

void TestHealthApi::serviceErrors_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");

    // The body is a valid result, yet the call must fail with the client's own text: for 429 the
    // status decides and the body is not used.
    QTest::newRow("429") << 429 << QByteArray("application/json") << resultBody
                         << QStringLiteral("Za szybko — limit 1 req/sek");
    QTest::newRow("500 message") << 500 << QByteArray("application/json")
                                 << QStringLiteral(R"({"message":"Zła waga"})").toUtf8()
                                 << QStringLiteral("Zła waga");
    // Without a usable message in the body, the text falls back to one that names the status.
    QTest::newRow("500 html") << 500 << QByteArray("text/html") << QByteArray("<h1>500</h1>")
                              << QStringLiteral("Błąd serwera (500)");
    // 204 counts as success in HTTP, but here anything except 200 with a result is a failure.
    QTest::newRow("204 without body")
        << 204 << QByteArray() << QByteArray() << QStringLiteral("Błąd serwera (204)");
    // The letter ż is the two bytes C5 BC in UTF-8. Read as Latin-1 they become two characters,
    // and that is what the row expects. The message is still taken out of the JSON although the
    // type says plain text.
    QTest::newRow("text/plain is Latin-1")
        << 400 << QByteArray("text/plain") << QStringLiteral(R"({"message":"ż"})").toUtf8()
        << QString::fromLatin1(QStringLiteral("ż").toUtf8());
}

void TestHealthApi::serviceErrors()
{
    QFETCH(int, status);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);

    ScriptedHttpServer server;
    server.respond(status, contentType, body);
    HealthApi api(server.baseUrl());
    QCOMPARE(failureOf<HealthApiException>(api.compute(sample())), message);
}

void TestHealthApi::unusableResultIsNotAServiceAnswer()
{
    ScriptedHttpServer server;
    // The status is 200 and the JSON is well formed, but the other fields of a result are absent.
    // Only the start of the message is compared, leaving the detail after it free to change.
    server.respond(200, "application/json", R"({"practices":1})");
    HealthApi api(server.baseUrl());
    const QString failure = failureOf<ServiceError>(api.compute(sample()));
    QVERIFY2(failure.startsWith(QStringLiteral("nieprawidłowa odpowiedź serwera")), qPrintable(failure));
}

void TestHealthApi::redirectIsNotFollowed()
{
    // The target would answer with a valid result, so a followed redirect would look like a
    // success. A 307 keeps the method and body, which would send the questionnaire on to another
    // address; the target's count of 0 shows that it did not go.
    ScriptedHttpServer target;
    target.respond(200, "application/json", resultBody);
    ScriptedHttpServer server;
    server.setResponse("HTTP/1.1 307 Temporary Redirect\r\nLocation: " + target.baseUrl().toUtf8() +
                       "/api/zelvar\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    HealthApi api(server.baseUrl());
    QCOMPARE(failureOf<HealthApiException>(api.compute(sample())), QStringLiteral("Błąd serwera (307)"));
    QCOMPARE(target.requests().size(), 0);
}

void TestHealthApi::badAddress_data()
{
    QTest::addColumn<QString>("baseUrl");
    QTest::newRow("empty") << QString();
    QTest::newRow("no scheme") << QStringLiteral("localhost");
    QTest::newRow("other scheme") << QStringLiteral("ftp://127.0.0.1");
    QTest::newRow("broken") << QStringLiteral("http://[::1");
}

void TestHealthApi::badAddress()
{
    QFETCH(QString, baseUrl);
    // Making the client with such an address does not fail; the refusal arrives through the future
    // that compute() returns, like other failures.
    HealthApi api(baseUrl);
    const QString failure = failureOf<ServiceError>(api.compute(sample()));
    QVERIFY2(failure.startsWith(QStringLiteral("nieprawidłowy adres usługi")), qPrintable(failure));
}

// Anything past scheme, host, port and path would change where the request goes (a query swallows
// the service path joined after it) or send credentials: refused, and nothing is sent.
void TestHealthApi::refusedAddress_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("query") << u"?x=1"_s << QString();
    // The query is empty but the question mark is there. This row, the empty fragment and the
    // empty user show that the presence of a part is enough for a refusal, not only its content.
    QTest::newRow("empty query") << u"/?"_s << QString();
    QTest::newRow("query after a path") << u"/v2?x=1"_s << QString();
    QTest::newRow("fragment") << u"#top"_s << QString();
    QTest::newRow("empty fragment") << u"/#"_s << QString();
    QTest::newRow("user and password") << QString() << u"user:secret@"_s;
    QTest::newRow("user alone") << QString() << u"user@"_s;
    QTest::newRow("empty user") << QString() << u"@"_s;
}

void TestHealthApi::refusedAddress()
{
    QFETCH(QString, suffix);
    QFETCH(QString, prefix);
    ScriptedHttpServer server;
    server.respond(200, "application/json", resultBody);
    QString address = server.baseUrl() + suffix;
    address.insert(address.indexOf(u"//") + 2, prefix);
    HealthApi api(address);
    const QString failure = failureOf<ServiceError>(api.compute(sample()));
    QVERIFY2(failure.startsWith(QStringLiteral("nieprawidłowy adres usługi „") + address + u'\u201D'),
             qPrintable(failure));
    // The server was listening with a good reply ready, so a count of 0 means the address was
    // refused before any request left.
    QCOMPARE(server.requests().size(), 0);
}

void TestHealthApi::connectionRefused()
{
    quint16 closedPort = 0;
    {
        // Takes a port the system had free and gives it up at the end of the block, so that
        // nothing listens there and the connection is refused.
        ScriptedHttpServer gone;
        closedPort = gone.port();
    }
    HealthApi api(QStringLiteral("http://127.0.0.1:%1").arg(closedPort));
    QCOMPARE(failureOf<ServiceError>(api.compute(sample())), QStringLiteral("serwer odmówił połączenia"));
}

// A limit of whole seconds is worded in seconds, 1000 as "1 s"; another is worded in milliseconds,
// 300 as "300 ms".
void TestHealthApi::wholeExchangeHasItsTimeLimit_data()
{
    QTest::addColumn<int>("limitMs");
    QTest::addColumn<QString>("message");
    QTest::newRow("whole seconds") << 1000 << QStringLiteral("serwer nie odpowiedział w ciągu 1 s");
    QTest::newRow("milliseconds") << 300 << QStringLiteral("serwer nie odpowiedział w ciągu 300 ms");
}

void TestHealthApi::wholeExchangeHasItsTimeLimit()
{
    QFETCH(int, limitMs);
    QFETCH(QString, message);
    ScriptedHttpServer server;
    server.staySilent();
    HealthApi api(server.baseUrl());
    // Five seconds for the whole exchange unless told otherwise; shorter here, so that the suite
    // does not wait them out (the same timer runs either way).
    QCOMPARE(api.timeLimit(), std::chrono::milliseconds(5000));
    // Set before compute(), so that the exchange below runs under the short limit.
    api.setTimeLimit(std::chrono::milliseconds(limitMs));
    QElapsedTimer clock;
    clock.start();
    QFuture<ZelvarResult> future = api.compute(sample());
    // The wait is 3 seconds longer than the limit, so a timer that fires somewhat late is caught
    // by the time check below instead of ending as "<not finished>". That check accepts 290 to 949
    // ms for a limit of 300, and 990 to 1999 ms for 1000.
    QCOMPARE(failureOf<ServiceError>(future, limitMs + 3000), message);
    // Not before the limit; well before a second one, however loaded the machine.
    QVERIFY2(clock.elapsed() >= limitMs - 10 && clock.elapsed() < limitMs * 3 / 2 + 500,
             qPrintable(QString::number(clock.elapsed())));
    api.close();
}

void TestHealthApi::closeAbandonsTheExchange()
{
    ScriptedHttpServer server;
    server.staySilent();
    QSignalSpy received(&server, &ScriptedHttpServer::requestReceived);
    // Held by pointer so that the client can be destroyed while the test still keeps the future.
    auto api = std::make_unique<HealthApi>(server.baseUrl());
    QFuture<ZelvarResult> future = api->compute(sample());
    // Waits until the server has the request, so that close() interrupts an exchange under way and
    // not one still to be sent.
    QTRY_COMPARE(received.count(), 1);
    api->close();
    // 100 ms is enough because close() itself ends the future; the server stays silent and the
    // limit of 5 seconds is far off.
    QCOMPARE(failureOf<ServiceError>(future, 100), QStringLiteral("żądanie zostało przerwane"));
    // A reply that comes after the close is never read.
    api.reset();
    // The future stays usable after its client is gone, so a caller may still look at it.
    QVERIFY(future.isFinished());
}

QTEST_GUILESS_MAIN(TestHealthApi)
#include "tst_health_api.moc"
