// The transport every client of the services speaks through, as the program gets it (the network
// library, opened at first use), against a scripted server on loopback: what each kind of reply,
// silence and refusal comes back as, what goes on the wire, and that an exchange aborted, or a
// client destroyed, tells nothing more.
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "scripted_http_server.h"
#include "service/http_client.h"
#include "service/network.h"

#include <QTcpServer>
#include <QTest>

using namespace zelvar;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(zelvar::HttpBreak)

namespace {

std::unique_ptr<HttpClient> makeClient()
{
    const Network* library = network();
    return library ? library->makeClient() : nullptr;
}

HttpPost postTo(const ScriptedHttpServer& server)
{
    HttpPost post;
    post.url = QUrl(server.baseUrl() + QStringLiteral("/api/zelvar"));
    post.body = QByteArrayLiteral("{\"a\":1}");
    post.replyLimit = 1024;
    return post;
}

// Each outcome told, as many times as it is.
struct Told
{
    std::vector<HttpOutcome> outcomes;
    HttpClient::Finished callback()
    {
        return [this](const HttpOutcome& outcome) { outcomes.push_back(outcome); };
    }
};

} // namespace

class TestHttpClient : public QObject
{
    Q_OBJECT

private slots:
    void outcomes_data();
    void outcomes();
    void refused();
    void requestAsSent();
    void abortedTellsNothing();
    void destroyedClientTellsNothing();
};

void TestHttpClient::outcomes_data()
{
    QTest::addColumn<QByteArray>("reply"); // empty: silence
    QTest::addColumn<bool>("closeAfterRead");
    QTest::addColumn<int>("deadlineMs");
    QTest::addColumn<int>("inactivityMs");
    QTest::addColumn<HttpBreak>("broke");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("bodyBytes"); // -1: any, up to the limit

    const QByteArray ok = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}";
    QTest::newRow("a reply") << ok << false << 0 << 0 << HttpBreak::none << 200 << 2;
    QTest::newRow("an error status is a reply")
        << QByteArray("HTTP/1.1 407 Proxy\r\nContent-Length: 3\r\n\r\nnie") << false << 0 << 0
        << HttpBreak::none << 407 << 3;
    // Not followed: the caller sees the 3xx itself.
    QTest::newRow("a redirect")
        << QByteArray("HTTP/1.1 307 Moved\r\nLocation: http://127.0.0.1:1/\r\nContent-Length: 0\r\n\r\n")
        << false << 0 << 0 << HttpBreak::none << 307 << 0;
    QTest::newRow("declared past the limit") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 1025\r\n\r\n{")
                                             << false << 0 << 0 << HttpBreak::tooLarge << 200 << -1;
    QTest::newRow("sent past the limit")
        << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + QByteArray(5000, 'x')) << false << 0
        << 0 << HttpBreak::tooLarge << 200 << 1025;
    QTest::newRow("closed midway") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n{") << false
                                   << 0 << 0 << HttpBreak::closed << 200 << 1;
    QTest::newRow("closed before a reply")
        << QByteArray() << true << 0 << 0 << HttpBreak::closedWithoutReply << 0 << 0;
    QTest::newRow("silent past the deadline")
        << QByteArray() << false << 300 << 0 << HttpBreak::deadline << 0 << 0;
    QTest::newRow("silent past the inactivity limit")
        << QByteArray() << false << 0 << 300 << HttpBreak::timedOut << 0 << 0;
}

void TestHttpClient::outcomes()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, closeAfterRead);
    QFETCH(int, deadlineMs);
    QFETCH(int, inactivityMs);
    QFETCH(HttpBreak, broke);
    QFETCH(int, status);
    QFETCH(int, bodyBytes);
    ScriptedHttpServer server;
    server.setResponse(reply);
    if (closeAfterRead)
        server.closeAfterRead();
    const std::unique_ptr<HttpClient> client = makeClient();
    QVERIFY(client);
    HttpPost post = postTo(server);
    post.sendOnce = true;
    post.deadline = std::chrono::milliseconds(deadlineMs);
    post.inactivity = std::chrono::milliseconds(inactivityMs);
    Told told;
    client->post(post, told.callback());
    QTRY_COMPARE_WITH_TIMEOUT(told.outcomes.size(), std::size_t(1), 20000);
    const HttpOutcome& outcome = told.outcomes.front();
    QCOMPARE(outcome.broke, broke);
    QCOMPARE(outcome.status, status);
    if (bodyBytes >= 0)
        QCOMPARE(outcome.body.size(), bodyBytes);
    QVERIFY(outcome.body.size() <= post.replyLimit + 1);
    if (broke == HttpBreak::none && status == 200) {
        QCOMPARE(outcome.contentType.value_or(QByteArray()), QByteArray("application/json"));
        QCOMPARE(outcome.body, QByteArray("{}"));
    }
    // One request on the wire, whatever came of it.
    QCOMPARE(server.requests().size(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(told.outcomes.size(), std::size_t(1));
}

void TestHttpClient::refused()
{
    QTcpServer away;
    QVERIFY(away.listen(QHostAddress::LocalHost, 0));
    const quint16 port = away.serverPort();
    away.close();
    const std::unique_ptr<HttpClient> client = makeClient();
    HttpPost post;
    post.url = QUrl(QStringLiteral("http://127.0.0.1:%1/api/zelvar").arg(port));
    Told told;
    client->post(post, told.callback());
    QTRY_COMPARE_WITH_TIMEOUT(told.outcomes.size(), std::size_t(1), 20000);
    QCOMPARE(told.outcomes.front().broke, HttpBreak::refused);
    QCOMPARE(told.outcomes.front().status, 0);
}

void TestHttpClient::requestAsSent()
{
    ScriptedHttpServer server;
    server.respond(200, "application/json", "{}");
    const std::unique_ptr<HttpClient> client = makeClient();
    HttpPost post = postTo(server);
    post.bearerToken = "0123456789abcdef";
    Told told;
    client->post(post, told.callback());
    QTRY_COMPARE_WITH_TIMEOUT(told.outcomes.size(), std::size_t(1), 20000);
    const QByteArray head = server.lastRequestHead();
    QVERIFY2(head.startsWith("POST /api/zelvar HTTP/1.1\r\n"), head.constData());
    QVERIFY2(head.contains("\r\nContent-Type: application/json\r\n"), head.constData());
    QVERIFY2(head.contains("\r\nAuthorization: Bearer 0123456789abcdef\r\n"), head.constData());
    QCOMPARE(server.lastRequestBody(), QByteArray("{\"a\":1}"));
    // Without a token, no Authorization at all.
    client->post(postTo(server), told.callback());
    QTRY_COMPARE_WITH_TIMEOUT(told.outcomes.size(), std::size_t(2), 20000);
    QVERIFY(!server.lastRequestHead().toLower().contains("authorization"));
}

void TestHttpClient::abortedTellsNothing()
{
    ScriptedHttpServer server;
    server.respond(200, "application/json", "{}");
    server.holdReplies();
    const std::unique_ptr<HttpClient> client = makeClient();
    Told aborted;
    const HttpClient::Exchange first = client->post(postTo(server), aborted.callback());
    QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 1, 20000);
    client->abort(first);
    Told answered;
    client->post(postTo(server), answered.callback());
    QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 2, 20000);
    server.release();
    QTRY_COMPARE_WITH_TIMEOUT(answered.outcomes.size(), std::size_t(1), 20000);
    QCOMPARE(answered.outcomes.front().status, 200);
    QCoreApplication::processEvents();
    QVERIFY(aborted.outcomes.empty());
    // An exchange already over, or never made, is no harm to abort.
    client->abort(first);
    client->abort(12345);
}

// Destroyed with an exchange under way, or from inside the callback of one of two: nothing more
// is told, and nothing is left behind to tell it.
void TestHttpClient::destroyedClientTellsNothing()
{
    ScriptedHttpServer server;
    server.respond(200, "application/json", "{}");
    server.holdReplies();
    std::unique_ptr<HttpClient> client = makeClient();
    Told abandoned;
    client->post(postTo(server), abandoned.callback());
    QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 1, 20000);
    client.reset();
    server.release();

    client = makeClient();
    int told = 0;
    const auto destroyOnFirst = [&](const HttpOutcome&) {
        ++told;
        client.reset();
    };
    ScriptedHttpServer answering;
    answering.respond(200, "application/json", "{}");
    answering.holdReplies();
    client->post(postTo(answering), destroyOnFirst);
    client->post(postTo(answering), destroyOnFirst);
    QTRY_COMPARE_WITH_TIMEOUT(answering.requests().size(), 2, 20000);
    answering.release();
    QTRY_COMPARE_WITH_TIMEOUT(told, 1, 20000);
    QVERIFY(!client);
    // A third client's whole exchange is time enough for anything still queued to show.
    const std::unique_ptr<HttpClient> third = makeClient();
    Told after;
    ScriptedHttpServer last;
    last.respond(200, "application/json", "{}");
    third->post(postTo(last), after.callback());
    QTRY_COMPARE_WITH_TIMEOUT(after.outcomes.size(), std::size_t(1), 20000);
    QCOMPARE(told, 1);
    QVERIFY(abandoned.outcomes.empty());
}

QTEST_GUILESS_MAIN(TestHttpClient)
#include "tst_http_client.moc"
