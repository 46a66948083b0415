// The service behind its own proxy and in front of crowds: the client a trusted proxy names is the
// one counted and logged (and nobody else can name one), IPv6 clients count by their /64, idle
// connections cannot take every place, a request head has a deadline, and a log nobody reads
// never holds up a reply.
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "raw_client.h"
#include "running_server.h"
#include "sample_request.h"
#include "server/client_address.h"
#include "server/zelvar_server.h"

#include <boost/asio/ip/address.hpp>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <QElapsedTimer>
#include <QTest>
#include <sstream>
#include <streambuf>
#include <thread>
#include <vector>

using namespace zelvar;
using namespace std::chrono_literals;

namespace {

const std::string questionnaire = sampleQuestionnaire();
// The one address behindProxy() lists as trusted. Tests also connect from it to play the proxy, so
// both uses must stay the same string.
constexpr char proxy[] = "127.0.0.9";

// An empty forwardedFor leaves the X-Forwarded-For line out altogether rather than sending it
// blank. HTTP/1.1 connections persist by default, so keepAlive only has to omit "Connection:
// close".
std::string post(const std::string& forwardedFor = {}, bool keepAlive = false)
{
    return "POST /api/zelvar HTTP/1.1\r\nHost: zelvar\r\nContent-Type: application/json\r\n" +
           (forwardedFor.empty() ? std::string() : "X-Forwarded-For: " + forwardedFor + "\r\n") +
           "Content-Length: " + std::to_string(questionnaire.size()) + "\r\n" +
           (keepAlive ? "" : "Connection: close\r\n") + "\r\n" + questionnaire;
}

const std::string healthProbe = "GET /healthz HTTP/1.1\r\nHost: zelvar\r\nConnection: close\r\n\r\n";

// Opens a fresh connection per call, bound to the given loopback source, and drops it on return. A
// request that could not be sent gives 0, which no expected status equals, so the caller's
// comparison fails.
int statusFrom(const char* source, int port, const std::string& request)
{
    RawClient client(source, port);
    if (!client.send(request))
        return 0;
    return RawClient::statusOf(client.receive(2s));
}

// A reader that takes nothing until let go: a stalled journal.
class StalledReader : public std::streambuf
{
public:
    // One way only: nothing sets the stall again. The flag changes under the mutex so that a
    // writer between testing it and going to sleep cannot miss the wake-up.
    void letGo()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stalled = false;
        }
        m_wake.notify_all();
    }
    // Returns a copy made under the lock, since a writer on another thread may be appending to the
    // text.
    [[nodiscard]] std::string taken()
    {
        const std::lock_guard lock(m_mutex);
        return m_taken;
    }

protected:
    // Blocks the writing thread until letGo(). The wait releases the mutex while it sleeps, so
    // letGo() and taken() can still get in. Once released it takes the whole text, so the stream
    // never sees a short write.
    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return !m_stalled; });
        m_taken.append(text, static_cast<std::size_t>(count));
        return count;
    }
    // The buffer has no put area, so a character written singly lands here. Passing it to xsputn
    // makes it stall and be recorded like any longer write.
    int_type overflow(int_type c) override
    {
        const char byte = traits_type::to_char_type(c);
        return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stalled = true;
    std::string m_taken;
};

// Port 0 lets the system pick a free port. With the default limit of 1 and no burst, a client's
// second request straight after its first gets 429; tests that send many requests pass 0 to go
// without a rate limit.
ServerOptions behindProxy(int rateLimit = 1)
{
    ServerOptions options{.host = "127.0.0.1", .port = 0, .rateLimit = rateLimit, .rateBurst = 0};
    options.trustedProxies = {proxy};
    options.limits.shutdownGrace = 200ms;
    return options;
}

} // namespace

// Each test that needs a server starts its own, so buckets, connection counts and logs never carry
// over from one test or data row to the next. The two address tests call the parsing functions
// directly.
class TestServerProxy : public QObject
{
    Q_OBJECT

private slots:
    void clientKeys_data();
    void clientKeys();
    void forwardedClients_data();
    void forwardedClients();
    void theProxyNamesTheClient_data();
    void theProxyNamesTheClient();
    void theProxyHasNoConnectionCap();
    void idleConnectionsCannotLockTheDoor();
    void aRequestHeadHasADeadline();
    void aStalledLogHoldsUpNobody();
};

void TestServerProxy::clientKeys_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("key");
    QTest::newRow("IPv4") << QStringLiteral("203.0.113.7") << QStringLiteral("203.0.113.7");
    QTest::newRow("IPv4, every byte's width") << QStringLiteral("0.9.10.255") << QStringLiteral("0.9.10.255");
    QTest::newRow("IPv4, the widest")
        << QStringLiteral("255.255.255.255") << QStringLiteral("255.255.255.255");
    // The key keeps the first four groups, 64 bits, and drops the rest:
    // 2001:db8:1:2:aaaa:bbbb:cccc:dddd becomes 2001:db8:1:2::/64. The next two rows check both
    // sides of that boundary.
    QTest::newRow("IPv6, by its /64")
        << QStringLiteral("2001:db8:1:2:aaaa:bbbb:cccc:dddd") << QStringLiteral("2001:db8:1:2::/64");
    QTest::newRow("another host of that /64")
        << QStringLiteral("2001:db8:1:2::1") << QStringLiteral("2001:db8:1:2::/64");
    QTest::newRow("the next /64") << QStringLiteral("2001:db8:1:3::1") << QStringLiteral("2001:db8:1:3::/64");
    // The mapped form must give the plain IPv4 key. Cut to its /64 it would be ::/64, one key for
    // every IPv4 client that arrives this way.
    QTest::newRow("IPv4 written as IPv6")
        << QStringLiteral("::ffff:203.0.113.7") << QStringLiteral("203.0.113.7");
    QTest::newRow("loopback") << QStringLiteral("::1") << QStringLiteral("::/64");
}

void TestServerProxy::clientKeys()
{
    QFETCH(QString, address);
    QFETCH(QString, key);
    const boost::asio::ip::address parsed = boost::asio::ip::make_address(address.toStdString());
    QCOMPARE(QString::fromStdString(clientKey(parsed)), key);
    // The log writes the whole address, an IPv4 one as the system writes it.
    const std::string shown = shownAddress(parsed);
    // Unlike the key, the shown form of an IPv6 address keeps its host part. Only the mapped form
    // is rewritten, to dotted IPv4, and there it coincides with the key.
    if (parsed.is_v4())
        QCOMPARE(shown, parsed.to_string());
    else if (!parsed.to_v6().is_v4_mapped())
        QCOMPARE(shown, parsed.to_string());
    else
        QCOMPARE(QString::fromStdString(shown), key);
}

void TestServerProxy::forwardedClients_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("client"); // empty: none
    QTest::newRow("one address") << QByteArray("203.0.113.7") << QStringLiteral("203.0.113.7");
    QTest::newRow("the last hop counts")
        << QByteArray("198.51.100.1, 203.0.113.7") << QStringLiteral("203.0.113.7");
    QTest::newRow("spaces and tabs") << QByteArray(" 1.2.3.4 ,\t203.0.113.7\t")
                                     << QStringLiteral("203.0.113.7");
    QTest::newRow("IPv6") << QByteArray("2001:db8::5") << QStringLiteral("2001:db8::5");
    QTest::newRow("absent") << QByteArray() << QString();
    QTest::newRow("a name, not an address") << QByteArray("proxy.example") << QString();
    QTest::newRow("a port") << QByteArray("203.0.113.7:80") << QString();
    // What one platform's parser takes and another's refuses: refused on each.
    QTest::newRow("IPv6 with a port") << QByteArray("[2001:db8::5]:80") << QString();
    QTest::newRow("IPv6 with a scope") << QByteArray("fe80::1%eth0") << QString();
    QTest::newRow("a leading zero") << QByteArray("010.0.0.1") << QString();
    QTest::newRow("three parts") << QByteArray("10.0.1") << QString();
    // Parsing keeps the mapped form as it is; turning it into plain IPv4 is left to clientKey()
    // and shownAddress().
    QTest::newRow("IPv4 inside IPv6")
        << QByteArray("::ffff:203.0.113.7") << QStringLiteral("::ffff:203.0.113.7");
    // The last entry is empty, and the search does not fall back to the valid address before it.
    QTest::newRow("trailing comma") << QByteArray("203.0.113.7,") << QString();
    QTest::newRow("far too long") << QByteArray(10000, '1') << QString();
    QTest::newRow("control characters") << QByteArray("203.0.113.7\x1b[2J") << QString();
}

void TestServerProxy::forwardedClients()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, client);
    const auto found =
        forwardedClient(std::string_view(header.constData(), static_cast<std::size_t>(header.size())));
    // No address found becomes an empty string, which matches the rows whose client column is
    // empty.
    QCOMPARE(found ? QString::fromStdString(found->to_string()) : QString(), client);
}

void TestServerProxy::theProxyNamesTheClient_data()
{
    // The forwarded and statuses lists of a row must be equally long, as the test indexes both
    // with one counter.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QStringList>("forwarded"); // one request each, in order
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<QString>("logged"); // the address the first line starts with
    const QString trusted = QString::fromLatin1(proxy);
    QTest::newRow("two clients behind the proxy, a bucket each")
        << trusted << QStringList{QStringLiteral("203.0.113.7"), QStringLiteral("203.0.113.8")}
        << QList<int>{200, 200} << QStringLiteral("203.0.113.7");
    QTest::newRow("one client behind the proxy, its own limit")
        << trusted << QStringList{QStringLiteral("203.0.113.7"), QStringLiteral("203.0.113.7")}
        << QList<int>{200, 429} << QStringLiteral("203.0.113.7");
    // Counting and logging differ here: both hosts share the 2001:db8:1:2::/64 bucket, so the
    // second gets 429, yet the log line carries the full address.
    QTest::newRow("one /64 behind the proxy, one bucket")
        << trusted << QStringList{QStringLiteral("2001:db8:1:2::1"), QStringLiteral("2001:db8:1:2::2")}
        << QList<int>{200, 429} << QStringLiteral("2001:db8:1:2::1");
    QTest::newRow("a direct client naming others gains nothing")
        << QStringLiteral("127.0.0.20")
        << QStringList{QStringLiteral("203.0.113.7"), QStringLiteral("203.0.113.8")} << QList<int>{200, 429}
        << QStringLiteral("127.0.0.20");
    // An empty string makes post() leave the header out.
    QTest::newRow("the proxy without a header: the proxy itself")
        << trusted << QStringList{QString(), QString()} << QList<int>{200, 429} << trusted;
    QTest::newRow("the proxy with nonsense: the proxy itself")
        << trusted << QStringList{QStringLiteral("evil"), QStringLiteral("evil2")} << QList<int>{200, 429}
        << trusted;
}

void TestServerProxy::theProxyNamesTheClient()
{
    QFETCH(QString, from);
    QFETCH(QStringList, forwarded);
    QFETCH(QList<int>, statuses);
    QFETCH(QString, logged);
    RunningServer server(behindProxy());
    for (qsizetype i = 0; i < forwarded.size(); ++i) {
        const int status =
            statusFrom(from.toLatin1().constData(), server.port(), post(forwarded[i].toStdString()));
        QCOMPARE(status, statuses[i]);
    }
    const QString log = QString::fromStdString(server.logAfterStop());
    QVERIFY2(log.startsWith(logged + u' '), qPrintable(log));
}

// nginx reaches the instance from one address with many connections: the per-client cap is for
// clients, not for it.
void TestServerProxy::theProxyHasNoConnectionCap()
{
    ServerOptions options = behindProxy(0);
    RunningServer server(options);
    std::vector<std::unique_ptr<RawClient>> pool;
    // Every request is sent before any reply is read, and keep-alive holds each connection open,
    // so all of them, 16 over the per-client cap, exist at once. The modulo keeps the last byte of
    // the address within 0 to 249.
    for (std::size_t i = 0; i < options.limits.connectionsPerClient + 16; ++i) {
        pool.push_back(std::make_unique<RawClient>(proxy, server.port()));
        QVERIFY(pool.back()->send(post("203.0.113." + std::to_string(i % 250), true)));
    }
    for (auto& connection : pool)
        QCOMPARE(RawClient::statusOf(connection->receive(2s)), 200);
    // A client is still held to its cap.
    std::vector<std::unique_ptr<RawClient>> direct;
    for (std::size_t i = 0; i < options.limits.connectionsPerClient; ++i)
        direct.push_back(std::make_unique<RawClient>("127.0.0.21", server.port()));
    RawClient oneTooMany("127.0.0.21", server.port());
    QVERIFY(oneTooMany.closedWithin(1s));
}

// Forty addresses hold every place with connections that send nothing and come back when closed:
// an ordinary visitor is answered all the same, every time.
void TestServerProxy::idleConnectionsCannotLockTheDoor()
{
    ServerOptions options = behindProxy(0);
    options.limits.connections = 60;
    // Long enough that places come free by idle connections giving way to newcomers, not by timing
    // out.
    options.limits.idleTimeout = 10s;
    RunningServer server(options);
    std::vector<std::unique_ptr<RawClient>> idle;
    const auto source = [](std::size_t i) { return "127.0.1." + std::to_string(1 + i % 40); };
    for (std::size_t i = 0; i < options.limits.connections; ++i)
        idle.push_back(std::make_unique<RawClient>(source(i).c_str(), server.port()));
    int answered = 0;
    constexpr int visits = 30;
    for (int visit = 0; visit < visits; ++visit) {
        answered += statusFrom("127.0.0.1", server.port(), post()) == 200 ? 1 : 0;
        // The crowd comes back on whatever was closed.
        for (std::size_t i = 0; i < idle.size(); ++i) {
            // A zero wait only polls, so going round the whole crowd does not slow the visits. The
            // replacement reuses the index and so the same source address.
            if (idle[i]->closedWithin(0ms))
                idle[i] = std::make_unique<RawClient>(source(i).c_str(), server.port());
        }
    }
    QCOMPARE(answered, visits);
}

// A head sent a byte at a time within the body's deadline but past the head's is cut off.
void TestServerProxy::aRequestHeadHasADeadline()
{
    ServerOptions options = behindProxy(0);
    options.limits.headerDeadline = 300ms;
    options.limits.requestDeadline = 5s;
    RunningServer server(options);
    RawClient slow("127.0.0.30", server.port());
    QElapsedTimer clock;
    clock.start();
    // There is no closing blank line, so the head never completes. At 50 ms a byte its 72 bytes
    // would take about 3.6 s: well past the 300 ms for the head, still inside the 5 s for the
    // request.
    const std::string head = "POST /api/zelvar HTTP/1.1\r\nHost: zelvar\r\nX-Padding: aaaaaaaaaaaaaaaaaaaa";
    bool cut = false;
    for (const char c : head) {
        // closedWithin() both paces the bytes and notices the cut; a failed send counts as a cut
        // as well.
        if (!slow.send(std::string(1, c)) || slow.closedWithin(50ms)) {
            cut = true;
            break;
        }
    }
    QVERIFY(cut);
    // Under 2 s can only be the head's deadline, since the request's own is 5 s.
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    // Once the head is in, the body has the rest of the request's time.
    RawClient patient("127.0.0.31", server.port());
    const std::string request = post();
    // The 4 covers the blank line's "\r\n\r\n", so the first part sent is a complete head and the
    // second is the body alone.
    const std::size_t bodyStart = request.find("\r\n\r\n") + 4;
    QVERIFY(patient.send(request.substr(0, bodyStart)));
    // Longer than the 300 ms head deadline and well short of the 5 s request deadline, so the
    // reply shows that the first stopped applying once the head was complete.
    QTest::qWait(500);
    QVERIFY(patient.send(request.substr(bodyStart)));
    QCOMPARE(RawClient::statusOf(patient.receive(2s)), 200);
}

// Standard error is a pipe nobody reads: the replies go on, the lines beyond the queue are
// dropped and counted, and the count is said once the reader is back.
void TestServerProxy::aStalledLogHoldsUpNobody()
{
    // Declared before the server because the server writes through it until it has stopped.
    StalledReader reader;
    std::ostream log(&reader);
    ServerOptions options = behindProxy(0);
    // Far fewer than the 300 POST lines to come, so the queue must overflow while the reader is
    // stalled.
    options.logQueue = 50;
    std::size_t dropped = 0;
    {
        RunningServer server(options, log);
        QElapsedTimer clock;
        constexpr int requests = 300;
        for (int i = 0; i < requests; ++i) {
            // Restarted on every round, so the bound below applies to one pair of requests and a
            // single held-up reply cannot hide in an average.
            clock.start();
            QCOMPARE(statusFrom("127.0.0.40", server.port(), post()), 200);
            QCOMPARE(statusFrom("127.0.0.40", server.port(), healthProbe), 200);
            QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        }
        // Read while the reader is still stalled and after the last reply, because the log must
        // later state exactly this number.
        dropped = server.server().logDropped();
        QVERIFY(dropped > 0);
        // Must come before stop(): a write in progress stays blocked in xsputn until the reader is
        // let go, and the queued lines and the count of dropped ones can only be written after
        // that.
        reader.letGo();
        server.stop();
    }
    // Taken once the server is gone, so nothing more can be added to the text.
    const std::string written = reader.taken();
    QVERIFY2(written.find("127.0.0.40 POST /api/zelvar 200") != std::string::npos, written.c_str());
    QVERIFY2(written.find("pominięte wiersze: " + std::to_string(dropped)) != std::string::npos,
             written.c_str());
}

QTEST_APPLESS_MAIN(TestServerProxy)
#include "tst_server_proxy.moc"
