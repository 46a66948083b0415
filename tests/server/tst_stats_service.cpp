// The stands' counts at the service, over HTTP on loopback: a stand's batch taken with its own
// token and counted once, a table of hostile requests refused with a reason and nothing added,
// the organiser's page behind a password that resists guessing and cross-site forms, its CSV,
// and an access log that never holds a token or a password.
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "platform/digest.h"
#include "raw_client.h"
#include "running_server.h"
#include "sample_batch.h"
#include "server/password_line.h"
#include "server/stats_page.h"
#include "stats/clock.h"
#include "store/stats_store.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zelvar;
using namespace std::chrono_literals;

namespace {

const std::string token(64, 'a');
const std::string password = "sekretne hasło";

struct Reply
{
    int status = 0;
    std::string text;

    [[nodiscard]] std::string header(std::string_view name) const
    {
        const std::size_t at = text.find("\r\n" + std::string(name) + ": ");
        if (at == std::string::npos)
            return {};
        const std::size_t from = at + name.size() + 4;
        return text.substr(from, text.find("\r\n", from) - from);
    }
    [[nodiscard]] std::string body() const { return text.substr(text.find("\r\n\r\n") + 4); }
};

Reply request(int port, const std::string& method, const std::string& target, const std::string& headers = {},
              const std::string& body = {})
{
    RawClient client("127.0.0.1", port);
    client.send(method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                "\r\nConnection: close\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
                "\r\n\r\n" + body);
    Reply reply;
    reply.text = client.receive(10s);
    reply.status = RawClient::statusOf(reply.text);
    return reply;
}

Reply postBatch(int port, const std::string& body, const std::string& authorization = "Bearer " + token)
{
    return request(port, "POST", "/api/stats",
                   (authorization.empty() ? std::string() : "Authorization: " + authorization + "\r\n") +
                       "Content-Type: application/json\r\n",
                   body);
}

// The service with a store of its own and one stand, "Hala A", whose token is `token`.
struct StatsServer
{
    QTemporaryDir folder;
    std::string database = folder.filePath(QStringLiteral("stats.db")).toStdString();
    std::string passwordFile = folder.filePath(QStringLiteral("password")).toStdString();
    std::unique_ptr<RunningServer> server;

    StatsServer()
    {
        openStatsStore(database)->addStand("Hala A", digest::sha256Hex(token));
        std::string error;
        (void)PasswordLine::writeFile(passwordFile, password, &error);
        ServerOptions options = RunningServer::onFreePort();
        options.statsDb = database;
        options.statsPasswordFile = passwordFile;
        server = std::make_unique<RunningServer>(options);
    }
    [[nodiscard]] int port() const { return server->port(); }
    [[nodiscard]] std::int64_t finished() const
    {
        std::int64_t sum = 0;
        for (const StoredCount& row : openStatsStore(database)->counts(0, 4102444800)) {
            if (row.metric == "finished")
                sum += row.value;
        }
        return sum;
    }
    // Signed in as the organiser: the session's cookie.
    [[nodiscard]] std::string signIn() const
    {
        const Reply reply =
            request(port(), "POST", "/stats/login?lang=en",
                    "Content-Type: application/x-www-form-urlencoded\r\n", "password=sekretne+has%C5%82o");
        const std::string cookie = reply.header("Set-Cookie");
        return cookie.substr(0, cookie.find(';'));
    }
};

// A quarter of an hour two hours ago: a stand's batches are of the last month, never older.
const std::int64_t quarter = stats::secondsNow() / 900 * 900 - 2 * 3600;
// Where the page and the CSV put that quarter's batch: the hour it ends in, the service's local time.
std::string csvLineOfQuarter(std::string_view rest)
{
    const std::int64_t hour = (quarter + 899) / 3600 * 3600;
    return statsPage::dayOf(hour) + ',' + std::to_string(stats::localTimeOf(hour).tm_hour) + ',' +
           std::string(rest) + "\r\n";
}

} // namespace

class TestStatsService : public QObject
{
    Q_OBJECT

private slots:
    void takesABatchOnce();
    void hostileRequests_data();
    void hostileRequests();
    void thePageBehindItsPassword();
    void guessingPauses();
    void crossSiteFormsRefused();
    void secureBehindTls();
    void nothingSecretLogged();
};

void TestStatsService::takesABatchOnce()
{
    StatsServer stats;
    const std::string body = stats::batchJson(sampleBatch(quarter));
    const Reply first = postBatch(stats.port(), body);
    QCOMPARE(first.status, 200);
    QCOMPARE(first.body(), std::string("{\"duplicate\":false}"));
    const Reply again = postBatch(stats.port(), body);
    QCOMPARE(again.status, 200);
    QCOMPARE(again.body(), std::string("{\"duplicate\":true}"));
    QCOMPARE(stats.finished(), 5);
    // A computation is answered as ever beside it.
    QCOMPARE(request(stats.port(), "GET", "/healthz").status, 200);
}

void TestStatsService::hostileRequests_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("authorization");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("says");
    const QByteArray sound = QByteArray::fromStdString(stats::batchJson(sampleBatch(quarter)));
    const QByteArray bearer = QByteArray::fromStdString("Bearer " + token);
    QTest::newRow("no token") << QByteArray("POST") << QByteArray() << sound << 401
                              << QByteArray("Nieznany token");
    QTest::newRow("a wrong token") << QByteArray("POST") << QByteArray("Bearer " + QByteArray(64, 'b'))
                                   << sound << 401 << QByteArray("Nieznany token");
    QTest::newRow("a token without its scheme") << QByteArray("POST") << QByteArray::fromStdString(token)
                                                << sound << 401 << QByteArray("Nieznany token");
    QTest::newRow("a token too long") << QByteArray("POST") << QByteArray("Bearer " + QByteArray(4000, 'a'))
                                      << sound << 401 << QByteArray("Nieznany token");
    QTest::newRow("GET") << QByteArray("GET") << bearer << QByteArray() << 405 << QByteArray("POST");
    QTest::newRow("not JSON") << QByteArray("POST") << bearer << QByteArray("finished=5") << 400
                              << QByteArray("JSON");
    QTest::newRow("fewer than five") << QByteArray("POST") << bearer
                                     << QByteArray::fromStdString(stats::batchJson(sampleBatch(quarter, 4)))
                                     << 400 << QByteArray("co najmniej 5");
    QByteArray negative = sound;
    negative.replace("\"idle\":1", "\"idle\":-1");
    QTest::newRow("a negative count")
        << QByteArray("POST") << bearer << negative << 400 << QByteArray("od 0");
    QByteArray absurd = sound;
    absurd.replace("\"idle\":1", "\"idle\":99999999999");
    QTest::newRow("an absurd count") << QByteArray("POST") << bearer << absurd << 400 << QByteArray("od 0");
    QByteArray personal = sound;
    personal.replace("\"counts\":{", "\"counts\":{\"age.47\":1,");
    QTest::newRow("a visitor's age") << QByteArray("POST") << bearer << personal << 400
                                     << QByteArray("Nieznany licznik");
    QTest::newRow("oversized") << QByteArray("POST") << bearer << QByteArray(20000, ' ') + sound << 413
                               << QByteArray("zbyt duża");
}

// Each refused with its reason, and nothing added.
void TestStatsService::hostileRequests()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, authorization);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QByteArray, says);
    StatsServer stats;
    const Reply reply =
        authorization.isEmpty()
            ? request(stats.port(), method.toStdString(), "/api/stats", {}, body.toStdString())
            : request(stats.port(), method.toStdString(), "/api/stats",
                      "Authorization: " + authorization.toStdString() + "\r\n", body.toStdString());
    QCOMPARE(reply.status, status);
    QVERIFY2(reply.body().find(says.toStdString()) != std::string::npos, reply.text.c_str());
    QCOMPARE(stats.finished(), 0);
}

void TestStatsService::thePageBehindItsPassword()
{
    StatsServer stats;
    QCOMPARE(postBatch(stats.port(), stats::batchJson(sampleBatch(quarter))).status, 200);
    const std::string day = statsPage::dayOf((quarter + 899) / 3600 * 3600);
    // Without a session: the login form, and no CSV.
    const Reply outside = request(stats.port(), "GET", "/stats?day=" + day);
    QCOMPARE(outside.status, 200);
    QVERIFY(outside.body().find("type=\"password\"") != std::string::npos);
    QVERIFY(outside.body().find("Hala A") == std::string::npos);
    QCOMPARE(request(stats.port(), "GET", "/stats/csv?day=" + day).status, 403);

    const std::string cookie = stats.signIn();
    QVERIFY2(cookie.starts_with("zelvar_stats="), cookie.c_str());
    const Reply page =
        request(stats.port(), "GET", "/stats?lang=en&day=" + day, "Cookie: " + cookie + "\r\n");
    QCOMPARE(page.status, 200);
    QVERIFY(page.header("Content-Security-Policy").find("default-src 'none'") != std::string::npos);
    const std::string html = page.body();
    QVERIFY(html.find("<html lang=\"en\">") != std::string::npos);
    QVERIFY(html.find("How far they got") != std::string::npos);
    QVERIFY(html.find("<svg aria-hidden=\"true\"") != std::string::npos);
    QVERIFY(html.find("<script") == std::string::npos);
    QVERIFY(html.find("Hala A") != std::string::npos);
    const Reply csv = request(stats.port(), "GET", "/stats/csv?day=" + day, "Cookie: " + cookie + "\r\n");
    QCOMPARE(csv.status, 200);
    QVERIFY(csv.body().starts_with("day,hour,stand,metric,key,value\r\n"));
    QVERIFY2(csv.body().find(csvLineOfQuarter("\"Hala A\",finished,,5")) != std::string::npos,
             csv.body().c_str());
    // Signed out: the cookie opens nothing any more.
    QCOMPARE(request(stats.port(), "POST", "/stats/logout", "Cookie: " + cookie + "\r\n").status, 303);
    QVERIFY(request(stats.port(), "GET", "/stats", "Cookie: " + cookie + "\r\n")
                .body()
                .find("type=\"password\"") != std::string::npos);
}

void TestStatsService::guessingPauses()
{
    StatsServer stats;
    for (int i = 0; i < 5; ++i) {
        const Reply wrong =
            request(stats.port(), "POST", "/stats/login", {}, "password=guess" + std::to_string(i));
        QCOMPARE(wrong.status, 403);
        QVERIFY(wrong.header("Set-Cookie").empty());
    }
    // Paused: even the right password opens nothing for a minute.
    const Reply paused = request(stats.port(), "POST", "/stats/login", {}, "password=sekretne+has%C5%82o");
    QCOMPARE(paused.status, 429);
    QVERIFY(paused.header("Set-Cookie").empty());
    // A cookie made up opens nothing.
    QVERIFY(request(stats.port(), "GET", "/stats", "Cookie: zelvar_stats=" + std::string(64, '0') + "\r\n")
                .body()
                .find("type=\"password\"") != std::string::npos);
}

void TestStatsService::crossSiteFormsRefused()
{
    StatsServer stats;
    const Reply elsewhere = request(stats.port(), "POST", "/stats/login", "Origin: https://evil.example\r\n",
                                    "password=sekretne+has%C5%82o");
    QCOMPARE(elsewhere.status, 403);
    QVERIFY(elsewhere.header("Set-Cookie").empty());
    const std::string cookie = stats.signIn();
    // The cookie never goes with a request from another site (SameSite=Strict), nor to a script.
    const Reply same = request(stats.port(), "POST", "/stats/login",
                               "Origin: http://127.0.0.1:" + std::to_string(stats.port()) + "\r\n",
                               "password=sekretne+has%C5%82o");
    QCOMPARE(same.status, 303);
    const std::string setCookie = same.header("Set-Cookie");
    QVERIFY(setCookie.find("HttpOnly") != std::string::npos);
    QVERIFY(setCookie.find("SameSite=Strict") != std::string::npos);
    QVERIFY(setCookie.find("Secure") == std::string::npos); // plain HTTP on loopback
}

// Behind nginx with TLS, the proxy says so and the cookie is sent over TLS only.
void TestStatsService::secureBehindTls()
{
    QTemporaryDir folder;
    const std::string database = folder.filePath(QStringLiteral("stats.db")).toStdString();
    const std::string passwordFile = folder.filePath(QStringLiteral("password")).toStdString();
    std::string error;
    QVERIFY(PasswordLine::writeFile(passwordFile, password, &error));
    ServerOptions options = RunningServer::onFreePort();
    options.statsDb = database;
    options.statsPasswordFile = passwordFile;
    options.trustedProxies = {"127.0.0.1"};
    RunningServer server(options);
    const Reply reply = request(server.port(), "POST", "/stats/login", "X-Forwarded-Proto: https\r\n",
                                "password=sekretne+has%C5%82o");
    QCOMPARE(reply.status, 303);
    QVERIFY(reply.header("Set-Cookie").find("; Secure") != std::string::npos);
}

void TestStatsService::nothingSecretLogged()
{
    StatsServer stats;
    QCOMPARE(postBatch(stats.port(), stats::batchJson(sampleBatch(quarter))).status, 200);
    (void)stats.signIn();
    (void)request(stats.port(), "POST", "/stats/login", {}, "password=zgadywane");
    const std::string log = stats.server->logAfterStop();
    QVERIFY(log.find("/api/stats 200") != std::string::npos);
    QVERIFY(log.find(token) == std::string::npos);
    QVERIFY(log.find("sekretne") == std::string::npos);
    QVERIFY(log.find("zgadywane") == std::string::npos);
    QVERIFY(log.find("zelvar_stats=") == std::string::npos);
}

QTEST_GUILESS_MAIN(TestStatsService)
#include "tst_stats_service.moc"
