// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "core/algorithm.h"
#include "raw_client.h"
#include "running_server.h"
#include "sample_request.h"
#include "server/zelvar_server.h"
#include "server_process.h"
#include "service/health_api.h"
#include "wire/health_api_exception.h"
#include "wire/protocol.h"
#include "wire/reply_body.h"
#include "wire/request_body.h"

#include <memory>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTest>
#include <sstream>
#include <thread>
#include <vector>

using namespace zelvar;

namespace {

// Exercises the HTTP service in two ways: inside the test process, where its log and the moment it
// stops can be controlled, and as the separate executable, where signals and exit codes matter.
// Ordinary requests go through send() or the HealthApi client, both on an address from baseUrl().
// Tests about stopping write to a RawClient instead, because they decide which bytes arrive before
// the stop and which after. The expected results come from a local zelvarStrict() call or from
// fixed numbers and Polish messages.
QString baseUrl(const RunningServer& server)
{
    return QStringLiteral("http://127.0.0.1:%1").arg(server.port());
}

// A status of 0 means that no HTTP answer came: send() returns this default on a timeout, and a
// failed connection has no status attribute, which toInt() also turns into 0.
struct Reply
{
    int status = 0;
    QByteArray body;
};

// Each call makes its own manager, so no connection is reused between calls. The wait runs the
// event loop, without which the reply would never finish, and gives up after 5 seconds. Status and
// body are copied out before the reply is deleted.
Reply send(const QString& baseUrl, const QByteArray& method, const QByteArray& body)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(baseUrl + QString::fromUtf8(protocol::servicePath)));
    request.setRawHeader("Content-Type", "application/json");
    QNetworkReply* reply = manager.sendCustomRequest(request, method, body);
    if (!QTest::qWaitFor([&] { return reply->isFinished(); }, 5000))
        return {};
    Reply result{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    delete reply;
    return result;
}

// The executable on a free port, without a rate limit.
int startServer(QProcess& process)
{
    return startServerProcess(process, {QStringLiteral("--rate-limit"), QStringLiteral("0")});
}

// executableServesAndStops() expects exactly 49.1 for this input, so a change to any value here
// means working out that number again.
ZelvarInput manOfFifty()
{
    return {50, "M", 90.0, 180.0, 28.0, 2, 2, 2, 3, 1, 2};
}

} // namespace

// Qt Test runs the private slots as tests and finds a table by name: replies_data() feeds
// replies(), rateLimit_data() feeds rateLimit(). Rename both halves of such a pair together.
class TestZelvarServer : public QObject
{
    Q_OBJECT

private slots:
    void clientAndServiceAgree();
    void replies_data();
    void replies();
    void rateLimit_data();
    void rateLimit();
    void logLeavesTheBodyOut();
    void executableServesAndStops();
    void executableRefusesAPortInUse();
    void terminationFinishesARequestUnderWay();
    void aStopTakesOnTheConnectionsWaitingToBeAccepted();
};

void TestZelvarServer::clientAndServiceAgree()
{
    RunningServer server;
    HealthApi api(baseUrl(server));
    QFuture<ZelvarResult> future = api.compute(manOfFifty());
    QTRY_VERIFY(future.isFinished());
    // Both sides go through the same toJson(), so comparing the text covers whatever fields it
    // writes at once.
    QCOMPARE(toJson(future.result()).dump(), toJson(zelvarStrict(manOfFifty())).dump());
    // What the years are made of travels beside the result and arrives whole.
    QVERIFY(future.result().contributions == zelvarStrict(manOfFifty()).contributions);

    // Two fields are out of range together: age 3 is below 5 and weight 10 is below 20. The
    // expected message holds both sentences, age first, so checking must not end at the first bad
    // field.
    ZelvarInput invalid = manOfFifty();
    invalid.age = 3;
    invalid.weight = 10.0;
    QFuture<ZelvarResult> rejected = api.compute(invalid);
    QTRY_VERIFY(rejected.isFinished());
    // result() rethrows what the future failed with. QFAIL is reached only if it returned a result
    // instead.
    try {
        (void)rejected.result();
        QFAIL("accepted");
    } catch (const HealthApiException& error) {
        QCOMPARE(QString::fromStdString(error.message()),
                 QStringLiteral("Wpisz wiek pomiędzy 5 a 120 lat. Wpisz wagę pomiędzy 20 a 300 kg."));
    }
}

void TestZelvarServer::replies_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    QTest::newRow("bad json") << QByteArray("POST") << QByteArray("{") << 400
                              << QStringLiteral("Treść żądania nie jest poprawnym JSON-em.");
    // 17 * 1024 is 17408 bytes against a limit of 16384. The spaces are not valid JSON either, so
    // the expected 413 also shows that size is judged before the text is parsed.
    QTest::newRow("body past 16 KiB") << QByteArray("POST") << QByteArray(17 * 1024, ' ') << 413
                                      << QStringLiteral("Treść żądania jest zbyt duża (limit 16 KiB).");
    // The empty body would fail as JSON too, so 405 here and in the next row means that the method
    // is judged first.
    QTest::newRow("GET") << QByteArray("GET") << QByteArray() << 405
                         << QStringLiteral("Dozwolona jest tylko metoda POST.");
    QTest::newRow("DELETE") << QByteArray("DELETE") << QByteArray() << 405
                            << QStringLiteral("Dozwolona jest tylko metoda POST.");
}

void TestZelvarServer::replies()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, message);

    RunningServer server;
    const Reply reply = send(baseUrl(server), method, body);
    // Checked before the body is parsed: after a timeout the body is empty, and parse() would
    // throw instead of giving a readable failure.
    QCOMPARE(reply.status, status);
    QCOMPARE(
        QString::fromStdString(nlohmann::json::parse(reply.body.toStdString())["message"].get<std::string>()),
        message);
}

void TestZelvarServer::rateLimit_data()
{
    QTest::addColumn<int>("perSecond");
    QTest::addColumn<int>("burst");
    QTest::newRow("the defaults") << protocol::defaultRateLimit << protocol::defaultRateBurst;
    QTest::newRow("3, no burst: the message names the rate") << 3 << 0;
}

// A flood of twenty from one address in well under a second: the rate's one and the burst pass.
void TestZelvarServer::rateLimit()
{
    QFETCH(int, perSecond);
    QFETCH(int, burst);
    RunningServer server({.host = "127.0.0.1", .port = 0, .rateLimit = perSecond, .rateBurst = burst});
    const QByteArray body = QByteArray::fromStdString(sampleQuestionnaire());
    QElapsedTimer clock;
    clock.start();
    QList<Reply> replies;
    for (int i = 0; i < 20; ++i)
        replies << send(baseUrl(server), "POST", body);
    // One token comes back every 1000 / perSecond milliseconds, for example 333 at 3 a second.
    // Once that much time has passed, an extra request may rightly get through and the exact count
    // below no longer holds, so the test is skipped rather than failed.
    if (clock.elapsed() >= 1000 / perSecond)
        QSKIP("the machine took longer than a token's worth of time for the flood");
    const auto answered = std::count_if(replies.cbegin(), replies.cend(),
                                        [](const Reply& reply) { return reply.status == 200; });
    // With a burst of 0, one of the twenty is answered and nineteen are refused. The requests go
    // one after another, so the last is among the refused as long as 1 + burst stays below 20.
    QCOMPARE(answered, 1 + burst);
    const Reply& refused = replies.constLast();
    QCOMPARE(refused.status, 429);
    QCOMPARE(QString::fromUtf8(refused.body),
             QStringLiteral(R"({"message":"Za szybko — limit %1 req/sek"})").arg(perSecond));
}

void TestZelvarServer::logLeavesTheBodyOut()
{
    RunningServer server;
    ZelvarInput input = manOfForty();
    // An easily recognised weight, searched for in the log below. The log must first show the
    // request's own line, or the absence of 61.25 would prove nothing.
    input.weight = 61.25;
    const QByteArray body = QByteArray::fromStdString(requestBody(input));
    QCOMPARE(send(baseUrl(server), "POST", body).status, 200);
    const QString log = QString::fromStdString(server.logAfterStop());
    QVERIFY2(log.contains(QStringLiteral("POST /api/zelvar 200")), qPrintable(log));
    QVERIFY(!log.contains(QStringLiteral("61.25")));
}

void TestZelvarServer::executableServesAndStops()
{
    QProcess process;
    const int port = startServer(process);
    QVERIFY(port > 0);

    {
        HealthApi api(QStringLiteral("http://127.0.0.1:%1/").arg(port));
        QFuture<ZelvarResult> future = api.compute(manOfFifty());
        QTRY_VERIFY(future.isFinished());
        // A fixed number rather than a local zelvarStrict() call, so a change in the computation
        // shows here even when client and service share it.
        QCOMPARE(future.result().zelvar, 49.1);
    }

    process.terminate();
    QVERIFY(process.waitForFinished(5000));
    // A process killed by an unhandled signal is reported as CrashExit, so NormalExit shows that
    // the executable handled the termination and returned by itself.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);

    QProcess help;
    help.start(QStringLiteral(ZELVAR_SERVER_EXECUTABLE), {QStringLiteral("--help")});
    QVERIFY(help.waitForFinished(5000));
    QCOMPARE(help.exitCode(), 0);
    QVERIFY(help.readAllStandardOutput().contains("--rate-limit"));

    QProcess bad;
    // A port that is not a number is a usage error and gives 2; a port already in use gives 1, as
    // executableRefusesAPortInUse() expects.
    bad.start(QStringLiteral(ZELVAR_SERVER_EXECUTABLE), {QStringLiteral("--port"), QStringLiteral("http")});
    QVERIFY(bad.waitForFinished(5000));
    QCOMPARE(bad.exitCode(), 2);
}

void TestZelvarServer::executableRefusesAPortInUse()
{
    QProcess first;
    const int port = startServer(first);
    QVERIFY(port > 0);
    QProcess second;
    second.start(QStringLiteral(ZELVAR_SERVER_EXECUTABLE), {QStringLiteral("--port"), QString::number(port)});
    QVERIFY(second.waitForFinished(5000));
    QCOMPARE(second.exitCode(), 1);
    QVERIFY(second.readAllStandardError().contains("port jest już zajęty"));
    first.terminate();
    QVERIFY(first.waitForFinished(5000));
}

// SIGTERM stops new connections but lets a request whose body is still arriving finish.
void TestZelvarServer::terminationFinishesARequestUnderWay()
{
    QProcess process;
    const int port = startServer(process);
    QVERIFY(port > 0);
    const std::string body = sampleQuestionnaire();
    RawClient client("127.0.0.1", port);
    // The header announces the whole body but only its first 10 bytes follow, so the service has
    // to keep waiting for the rest when the termination arrives.
    QVERIFY(client.send("POST /api/zelvar HTTP/1.1\r\nHost: x\r\nContent-Length: " +
                        std::to_string(body.size()) + "\r\n\r\n" + body.substr(0, 10)));
    process.terminate();
    // Once it no longer accepts, the rest of the body still gets its answer.
    QTRY_VERIFY_WITH_TIMEOUT(!RawClient("127.0.0.1", port).connected(), 2000);
    QVERIFY(client.send(body.substr(10)));
    QCOMPARE(RawClient::statusOf(client.receive(std::chrono::seconds(2))), 200);
    // The client still holds its connection and never asked for it to be closed, so the process
    // must not wait for the client to leave.
    QVERIFY(process.waitForFinished(3000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

// A busy loop may meet the stop before it has accepted connections the system already completed,
// a request already sent on them: those requests are finished too, and an idle one is closed.
void TestZelvarServer::aStopTakesOnTheConnectionsWaitingToBeAccepted()
{
    std::ostringstream log;
    // Used directly rather than through RunningServer, because the test needs bind(), the
    // connections, stop() and serve() in exactly that order.
    ZelvarServer server({.host = "127.0.0.1", .port = 0}, log);
    const int port = server.bind().value_or(-1);
    QVERIFY(port > 0);
    // Nothing serves yet: every connection waits in the system's backlog.
    const std::string body = sampleQuestionnaire();
    std::vector<std::unique_ptr<RawClient>> sent;
    for (int i = 0; i < 3; ++i) {
        sent.push_back(std::make_unique<RawClient>("127.0.0.1", port));
        QVERIFY(sent.back()->connected());
        QVERIFY(sent.back()->send(
            "POST /api/zelvar HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: " +
            std::to_string(body.size()) + "\r\n\r\n" + body));
    }
    RawClient idle("127.0.0.1", port);
    QVERIFY(idle.connected());
    server.stop(); // handled before anything else once the loop runs
    // serve() gets its own thread so that this one can read the answers meanwhile.
    std::thread serving([&server] { server.serve(); });
    // Results are only collected until the join. A failed QCOMPARE returns at once, and destroying
    // a std::thread that has not been joined ends the whole program.
    QList<int> statuses;
    for (const std::unique_ptr<RawClient>& client : sent)
        statuses << RawClient::statusOf(client->receive(std::chrono::seconds(5)));
    const bool idleClosed = idle.closedWithin(std::chrono::seconds(5));
    serving.join();
    QCOMPARE(statuses, QList<int>({200, 200, 200}));
    QVERIFY(idleClosed);
}

QTEST_GUILESS_MAIN(TestZelvarServer)
#include "tst_zelvar_server.moc"
