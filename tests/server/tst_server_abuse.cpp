// The service as an attacker on loopback finds it: idle, slow and oversized clients cost
// bounded memory and time, and a valid client is served meanwhile. Limits are shortened so
// the suite waits out no real minutes; the defaults are tested for what they are.
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "descriptor_limit.h"
#include "frame_budget.h"
#include "memory_probe.h"
#include "raw_client.h"
#include "running_server.h"
#include "sample_request.h"
#include "server/zelvar_server.h"
#include "wire/protocol.h"

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <QElapsedTimer>
#include <QTest>
#include <sstream>
#include <thread>
#include <vector>

using namespace zelvar;
using namespace std::chrono_literals;

namespace {

const std::string questionnaire = sampleQuestionnaire();

std::string post(const std::string& body, bool keepAlive = false, const std::string& target = "/api/zelvar")
{
    return "POST " + target +
           " HTTP/1.1\r\nHost: zelvar\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n" + (keepAlive ? "" : "Connection: close\r\n") + "\r\n" + body;
}

HttpLimits shortLimits()
{
    HttpLimits limits;
    limits.requestDeadline = 600ms;
    limits.idleTimeout = 300ms;
    limits.shutdownGrace = 200ms;
    return limits;
}

// The service with those limits, without a rate limit.
ServerOptions shortOptions(const HttpLimits& limits = shortLimits())
{
    ServerOptions options = RunningServer::onFreePort();
    options.limits = limits;
    return options;
}

// A loopback source address other than the valid client's: 127.0.0.2 and up.
std::string attacker(int index, int perAddress = 25)
{
    return "127.0.0." + std::to_string(2 + index / perAddress);
}

// Sends one more byte on each client every 100 ms, for as long as it runs.
class Trickle
{
public:
    Trickle(std::vector<std::unique_ptr<RawClient>>& clients, std::string bytes)
        : m_thread([&clients, bytes = std::move(bytes), this] {
              for (std::size_t i = 0; !m_stop; ++i) {
                  for (auto& client : clients)
                      (void)client->send(std::string_view(bytes).substr(i % bytes.size(), 1));
                  std::this_thread::sleep_for(100ms);
              }
          })
    {}
    ~Trickle()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};

// The time a valid client from 127.0.0.1 waits for its result.
qint64 validRequestMs(int port)
{
    QElapsedTimer clock;
    clock.start();
    RawClient client("127.0.0.1", port);
    if (!client.send(post(questionnaire)))
        return -1;
    const std::string reply = client.receive(5s);
    return RawClient::statusOf(reply) == 200 ? clock.elapsed() : -1;
}

} // namespace

class TestServerAbuse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void validClientServedUnderAttack_data();
    void validClientServedUnderAttack();
    void refusedRequests_data();
    void refusedRequests();
    void keepAliveIsFastAndIdleCloses();
    void connectionCaps();
    void slowRequestsGiveWayAtTheCap_data();
    void slowRequestsGiveWayAtTheCap();
    void logCannotBeForged();
    void healthProbe();
    void portIsNotShared();
};

void TestServerAbuse::initTestCase()
{
    // A thousand attackers and as many server ends need more descriptors than some defaults.
    const std::optional<unsigned long long> files = raiseDescriptorLimit();
    if (files && *files < 2200)
        qWarning("only %llu descriptors: the 1000-connection case will be cut short", *files);
}

void TestServerAbuse::validClientServedUnderAttack_data()
{
    QTest::addColumn<int>("idle");
    QTest::addColumn<int>("headerTricklers");
    QTest::addColumn<int>("bodyTricklers");

    QTest::newRow("100 idle connections") << 100 << 0 << 0;
    QTest::newRow("1000 idle connections") << 1000 << 0 << 0;
    QTest::newRow("8 clients trickling headers") << 0 << 8 << 0;
    QTest::newRow("16 clients trickling bodies") << 0 << 0 << 16;
    QTest::newRow("all of it at once") << 100 << 8 << 16;
}

void TestServerAbuse::validClientServedUnderAttack()
{
    QFETCH(int, idle);
    QFETCH(int, headerTricklers);
    QFETCH(int, bodyTricklers);

    RunningServer server(shortOptions());
    const MemoryProbe memory;
    std::vector<std::unique_ptr<RawClient>> idlers;
    for (int i = 0; i < idle; ++i)
        idlers.push_back(std::make_unique<RawClient>(attacker(i).c_str(), server.port()));
    std::vector<std::unique_ptr<RawClient>> headerSenders;
    for (int i = 0; i < headerTricklers; ++i)
        headerSenders.push_back(std::make_unique<RawClient>(attacker(100 + i, 4).c_str(), server.port()));
    std::vector<std::unique_ptr<RawClient>> bodySenders;
    for (int i = 0; i < bodyTricklers; ++i) {
        bodySenders.push_back(std::make_unique<RawClient>(attacker(200 + i, 4).c_str(), server.port()));
        bodySenders.back()->send("POST /api/zelvar HTTP/1.1\r\nHost: x\r\nContent-Length: 300\r\n\r\n");
    }
    const Trickle headers(headerSenders,
                          "POST /api/zelvar HTTP/1.1\r\nX-Slow: aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
    const Trickle bodies(bodySenders, questionnaire);
    std::this_thread::sleep_for(200ms); // let the trickles begin
    // Every connection made so far has been taken on once a valid request made after them has
    // its answer: the connections queue for the server's accept in the order they came, and a
    // loaded machine (Wine's sockets above all) takes seconds to accept a thousand. What is
    // timed below is being served beside them, not arriving behind them.
    QVERIFY2(validRequestMs(server.port()) >= 0, "the valid client was not answered");

    qint64 slowest = 0;
    for (int attempt = 0; attempt < 5; ++attempt) {
        const qint64 elapsed = validRequestMs(server.port());
        QVERIFY2(elapsed >= 0, "the valid client was not answered");
        slowest = std::max(slowest, elapsed);
    }
    qInfo("%s: slowest valid request %lld ms, memory %+lld KiB", QTest::currentDataTag(), slowest,
          memory.growthKiB());
    QVERIFY2(slowest < 100 * frameBudgetMs / 16, qPrintable(QString::number(slowest)));
    QVERIFY2(memory.growthKiB() < 64 * 1024, qPrintable(QString::number(memory.growthKiB())));

    // Slow clients lose their connection at the request deadline, although bytes keep coming;
    // idle ones at the idle timeout.
    for (auto& client : headerSenders)
        QVERIFY(client->closedWithin(2s));
    for (auto& client : bodySenders)
        QVERIFY(client->closedWithin(2s));
    for (auto& client : idlers)
        QVERIFY(client->closedWithin(2s));
}

void TestServerAbuse::refusedRequests_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("repeated"); // sent again and again after the head
    QTest::addColumn<qint64>("repeatedBytes");
    QTest::addColumn<int>("status");

    const QByteArray none;
    const QByteArray start = "POST /api/zelvar HTTP/1.1\r\nHost: x\r\n";
    const QByteArray body = QByteArray::fromStdString(questionnaire);
    const QByteArray chunked = start + "Transfer-Encoding: chunked\r\n\r\n";
    const QByteArray chunk = "400\r\n" + QByteArray(1024, ' ') + "\r\n";
    QTest::newRow("chunked body of 20 KiB") << chunked + chunk.repeated(20) + "0\r\n\r\n"
                                            << none << 0LL << 413;
    QTest::newRow("chunked body of 64 MiB") << chunked << chunk << 64LL * 1024 * 1024 << 413;
    const auto pastLimit = static_cast<qint64>(protocol::bodyLimit) + 1;
    QTest::newRow("declared body past the limit")
        << start + "Content-Length: " + QByteArray::number(pastLimit) + "\r\n\r\n"
        << QByteArray(1000, ' ') << pastLimit << 413;
    QTest::newRow("gzip body") << start + "Content-Encoding: gzip\r\nContent-Length: 4\r\n\r\nabcd" << none
                               << 0LL << 400;
    QTest::newRow("two Content-Length headers")
        << start + "Content-Length: " + QByteArray::number(body.size()) +
               "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body
        << none << 0LL << 400;
    QTest::newRow("Content-Length as a list")
        << start + "Content-Length: 2, 2\r\n\r\n{}" << none << 0LL << 400;
    QTest::newRow("Content-Length and chunked")
        << start + "Content-Length: 7\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n"
        << none << 0LL << 400;
    QTest::newRow("Transfer-Encoding gzip")
        << start + "Transfer-Encoding: gzip\r\n\r\n{}" << none << 0LL << 400;
    QTest::newRow("Transfer-Encoding gzip, chunked")
        << start + "Transfer-Encoding: gzip, chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n"
        << none << 0LL << 400;
    QTest::newRow("101 header lines") << start + QByteArray("X-A: b\r\n").repeated(100) + "\r\n"
                                      << none << 0LL << 431;
    QTest::newRow("9 KiB of headers") << start + "X-Big: " + QByteArray(9 * 1024, 'a') + "\r\n\r\n"
                                      << none << 0LL << 431;
    QTest::newRow("200,000 header lines (21 MiB)")
        << start
        << QByteArray("X-Flood: "
                      "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
                      "aaaaaaaaa\r\n")
        << 21LL * 1024 * 1024 << 431;
    QTest::newRow("terminal escape in the target")
        << QByteArray("GET /a\x1b[31m HTTP/1.1\r\n\r\n") << none << 0LL << 400;
    QTest::newRow("not HTTP") << QByteArray("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03\r\n\r\n") << none
                              << 0LL << 400;
}

void TestServerAbuse::refusedRequests()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, repeated);
    QFETCH(qint64, repeatedBytes);
    QFETCH(int, status);

    RunningServer server(shortOptions());
    const MemoryProbe memory;
    RawClient client("127.0.0.2", server.port());
    client.send(head.toStdString());
    // One copy, sent again and again: the memory measured is the server's, not the test's.
    const std::string chunk = repeated.toStdString();
    for (qint64 sent = 0; sent < repeatedBytes; sent += repeated.size()) {
        if (!client.send(chunk))
            break; // refused and closed before the end, as it should
    }
    const std::string reply = client.receive(3s);
    QCOMPARE(RawClient::statusOf(reply), status);
    QVERIFY(client.closedWithin(3s));
    QVERIFY2(memory.growthKiB() < 16 * 1024, qPrintable(QString::number(memory.growthKiB())));
    // And the next client is served as if nothing happened.
    QVERIFY(validRequestMs(server.port()) >= 0);
}

void TestServerAbuse::keepAliveIsFastAndIdleCloses()
{
    RunningServer server(shortOptions());
    RawClient client("127.0.0.1", server.port());
    QElapsedTimer clock;
    clock.start();
    constexpr int requests = 50;
    for (int i = 0; i < requests; ++i) {
        QVERIFY(client.send(post(questionnaire, true)));
        QCOMPARE(RawClient::statusOf(client.receive(2s)), 200);
    }
    // Nagle's algorithm held every reply for ~40 ms; a request now takes well under one.
    const qint64 perRequestMs = clock.elapsed() / requests;
    QVERIFY2(perRequestMs < 10, qPrintable(QString::number(perRequestMs)));

    // An idle keep-alive connection is closed after the idle timeout, not before.
    QVERIFY(!client.closedWithin(shortLimits().idleTimeout / 2));
    QVERIFY(client.closedWithin(shortLimits().idleTimeout * 3));
}

void TestServerAbuse::connectionCaps()
{
    HttpLimits limits = shortLimits();
    limits.idleTimeout = 10s; // the held connections must stay for the whole test
    limits.connections = 40;
    RunningServer server(shortOptions(limits));

    RawClient kept("127.0.0.1", server.port());
    QVERIFY(kept.send(post(questionnaire, true)));
    QCOMPARE(RawClient::statusOf(kept.receive(2s)), 200);

    std::vector<std::unique_ptr<RawClient>> held;
    for (std::size_t i = 0; i < limits.connectionsPerClient; ++i)
        held.push_back(std::make_unique<RawClient>("127.0.0.2", server.port()));
    RawClient onePerClientTooMany("127.0.0.2", server.port());
    QVERIFY(onePerClientTooMany.closedWithin(1s));
    RawClient otherClient("127.0.0.3", server.port());
    QVERIFY(otherClient.send(post(questionnaire)));
    QCOMPARE(RawClient::statusOf(otherClient.receive(2s)), 200);

    // Up to the overall cap; past it a newcomer takes the place of the connection that has waited
    // longest without a request (the kept-alive one, idle since its reply), and the rest stay.
    for (std::size_t i = held.size() + 1; i < limits.connections; ++i)
        held.push_back(std::make_unique<RawClient>("127.0.0.4", server.port()));
    RawClient newcomer("127.0.0.5", server.port());
    QVERIFY(newcomer.send(post(questionnaire)));
    QCOMPARE(RawClient::statusOf(newcomer.receive(2s)), 200);
    QVERIFY(kept.closedWithin(1s));
    QVERIFY(!held.back()->closedWithin(100ms));
}

void TestServerAbuse::slowRequestsGiveWayAtTheCap_data()
{
    QTest::addColumn<QByteArray>("begun");
    const std::string whole = post(questionnaire);
    QTest::newRow("a head sent slowly") << QByteArray::fromStdString(whole.substr(0, 30));
    // The head whole, the body a byte short: the request is no more complete than a head cut short.
    QTest::newRow("a body sent slowly") << QByteArray::fromStdString(whole.substr(0, whole.size() - 1));
}

// Every place taken by connections that have begun a request and never finish it, from many
// addresses: each probe is answered, taking the place of the one that has waited longest, and the
// attackers who began later keep theirs.
void TestServerAbuse::slowRequestsGiveWayAtTheCap()
{
    QFETCH(QByteArray, begun);
    HttpLimits limits = shortLimits();
    limits.headerDeadline = 20s;
    limits.requestDeadline = 20s;
    limits.idleTimeout = 20s;
    limits.connections = 24;
    limits.connectionsPerClient = 8;
    RunningServer server(shortOptions(limits));
    std::vector<std::unique_ptr<RawClient>> slow;
    for (std::size_t i = 0; i < limits.connections; ++i) {
        slow.push_back(std::make_unique<RawClient>(attacker(static_cast<int>(i), 8).c_str(), server.port()));
        QVERIFY(slow.back()->send(begun.toStdString()));
        // Each has begun before the next connects: their order is the order they waited in.
        QVERIFY(!slow.back()->closedWithin(20ms));
    }
    constexpr int probes = 6;
    for (int i = 0; i < probes; ++i) {
        RawClient probe("127.0.0.1", server.port());
        QVERIFY(probe.send(post(questionnaire)));
        QCOMPARE(RawClient::statusOf(probe.receive(5s)), 200);
    }
    // Those that gave way are the ones that began first (how many depends on how soon each probe's
    // own place came free again), and the latest are kept.
    QVERIFY(slow.front()->closedWithin(2s));
    std::size_t gone = 1;
    while (gone < slow.size() && slow[gone]->closedWithin(100ms))
        ++gone;
    QVERIFY2(gone <= static_cast<std::size_t>(probes), qPrintable(QString::number(gone)));
    for (std::size_t i = gone; i < slow.size(); ++i)
        QVERIFY2(!slow[i]->closedWithin(10ms), qPrintable(QString::number(i)));
}

void TestServerAbuse::logCannotBeForged()
{
    RunningServer server(shortOptions());
    const std::array<std::string, 3> targets = {"/api/zelvar%0a127.0.0.1%20POST%20/api/zelvar%20200",
                                                "/api/zelvar%1b[2J",
                                                "/api/zelvar\xc2\x9b"
                                                "31m"};
    for (const std::string& target : targets) {
        RawClient client("127.0.0.1", server.port());
        QVERIFY(client.send(post(questionnaire, false, target)));
        QVERIFY(RawClient::statusOf(client.receive(2s)) != 0);
    }
    const QByteArray log = QByteArray::fromStdString(server.logAfterStop());
    QCOMPARE(log.count('\n'), 3);
    for (const char c : log)
        QVERIFY2(c == '\n' || (c >= 0x20 && c < 0x7f),
                 qPrintable(QString::number(static_cast<unsigned char>(c))));
    QVERIFY2(log.contains("/api/zelvar\\xc2\\x9b31m 404"), log.constData());
    QVERIFY(!log.contains("\x1b"));
}

void TestServerAbuse::healthProbe()
{
    RunningServer server(shortOptions());
    RawClient probe("127.0.0.1", server.port());
    QVERIFY(probe.send("GET /healthz HTTP/1.1\r\nHost: x\r\n\r\n"));
    const std::string reply = probe.receive(2s);
    QCOMPARE(RawClient::statusOf(reply), 200);
    QVERIFY(reply.ends_with("\r\n\r\nok"));
    RawClient wrongMethod("127.0.0.1", server.port());
    QVERIFY(wrongMethod.send("POST /healthz HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n"));
    QCOMPARE(RawClient::statusOf(wrongMethod.receive(2s)), 405);
    // Probes come every few seconds from every balancer: they leave no line.
    const std::string log = server.logAfterStop();
    QVERIFY2(log.find("GET /healthz") == std::string::npos, log.c_str());
}

void TestServerAbuse::portIsNotShared()
{
    RunningServer first(shortOptions());
    std::ostringstream log;
    ZelvarServer second({.host = "127.0.0.1", .port = first.port(), .rateLimit = 0, .limits = shortLimits()},
                        log);
    QVERIFY(!second.bind());
    QCOMPARE(QString::fromStdString(second.bindError()), QStringLiteral("port jest już zajęty"));
}

QTEST_GUILESS_MAIN(TestServerAbuse)
#include "tst_server_abuse.moc"
