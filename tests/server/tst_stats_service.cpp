// The stands' counts at the service, over HTTP on loopback: a stand's batch taken with its own
// token and counted once, a table of hostile requests refused with a reason and nothing added,
// the organiser's page behind a password that resists guessing and cross-site forms, its CSV,
// and an access log that never holds a token or a password.
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "server_process.h"
#include "stats_client.h"

#include <algorithm>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

using namespace zelvar;
using namespace zelvar::statsTest;
using namespace std::chrono_literals;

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
    // An outsider's attacks.
    void lockoutFromElsewhere();
    void aTokensFloodIsBounded();
    void logOutOnlyByTheForm_data();
    void logOutOnlyByTheForm();
    void oddNamesRefused_data();
    void oddNamesRefused();
    void withoutAPasswordItSaysSo();
    void hostilePageQueries_data();
    void hostilePageQueries();
    void hostileBeats_data();
    void hostileBeats();
    void aLargeDayInPieces();
};

// Whatever a query holds, the page answers with a page: a range it can show, nothing of the query
// read as markup, and its one stylesheet served to anyone with the policy that allows it alone.
void TestStatsService::hostilePageQueries_data()
{
    QTest::addColumn<std::string>("query");
    QTest::addColumn<std::string>("shows");
    QTest::newRow("no query") << std::string() << std::string("<h1>");
    QTest::newRow("a broken escape") << std::string("from=%ZZ&to=%") << std::string("<h1>");
    QTest::newRow("a null byte") << std::string("stand=Hala%00A&from=2026-01-01") << std::string("<h1>");
    QTest::newRow("markup in the stand")
        << std::string("stand=%3Cscript%3Ealert(1)%3C/script%3E") << std::string("Wszystkie stoiska");
    QTest::newRow("markup in a day") << std::string("from=%22%3E%3Cb%3E&to=x") << std::string("<h1>");
    QTest::newRow("the range backwards")
        << std::string("from=2026-12-10&to=2026-12-08") << std::string("2026-12-08 – 2026-12-10");
    QTest::newRow("a year") << std::string("from=2025-01-01&to=2025-12-31")
                            << std::string("2025-01-01 – 2025-01-31");
    QTest::newRow("the thirty-first of February") << std::string("from=2026-02-31") << std::string("<h1>");
    QTest::newRow("a sort not known") << std::string("sort=1;DROP&order=up") << std::string("<h1>");
    QTest::newRow("a key twice") << std::string("lang=en&lang=uk&from=2026-12-01&from=2026-12-02")
                                 << std::string("lang=\"en\"");
    QTest::newRow("a long query") << "from=" + std::string(6000, '9') << std::string("<h1>");
}

void TestStatsService::hostilePageQueries()
{
    QFETCH(std::string, query);
    QFETCH(std::string, shows);
    StatsServer stats;
    const std::string cookie = stats.signIn();
    const Reply page = request(stats.port(), "GET", "/stats?" + query, "Cookie: " + cookie + "\r\n");
    QCOMPARE(page.status, 200);
    QVERIFY2(page.body().find(shows) != std::string::npos, page.body().substr(0, 400).c_str());
    QVERIFY(page.body().find("<script") == std::string::npos);
    QVERIFY(page.body().find("<b>") == std::string::npos);
    QCOMPARE(page.header("Content-Security-Policy").find("style-src 'self'") != std::string::npos, true);
    const Reply style = request(stats.port(), "GET", "/stats/style.css");
    QCOMPARE(style.status, 200);
    QCOMPARE(style.header("Content-Type"), std::string("text/css; charset=utf-8"));
    QCOMPARE(request(stats.port(), "POST", "/stats/style.css").status, 405);
}

// A beat is its four keys within their bounds, or a 400 that says why; without a known token, a 401.
void TestStatsService::hostileBeats_data()
{
    QTest::addColumn<std::string>("authorization");
    QTest::addColumn<std::string>("body");
    QTest::addColumn<int>("status");
    const std::string bearer = "Bearer " + token;
    QTest::newRow("sound") << bearer
                           << std::string(R"({"version":"3.0.0","held":2,"faults":[],"restarts":0})") << 200;
    QTest::newRow("no token") << std::string()
                              << std::string(R"({"version":"3.0.0","held":2,"faults":[],"restarts":0})")
                              << 401;
    QTest::newRow("an unknown token")
        << "Bearer " + std::string(64, 'c')
        << std::string(R"({"version":"3.0.0","held":2,"faults":[],"restarts":0})") << 401;
    QTest::newRow("a visitor's age") << bearer
                                     << std::string(
                                            R"({"version":"3","held":2,"faults":[],"restarts":0,"age":47})")
                                     << 400;
    QTest::newRow("a fault not known")
        << bearer << std::string(R"({"version":"3","held":0,"faults":["age"],"restarts":0})") << 400;
    QTest::newRow("a fault twice")
        << bearer << std::string(R"({"version":"3","held":0,"faults":["sound","sound"],"restarts":0})")
        << 400;
    QTest::newRow("markup in the version")
        << bearer << std::string(R"({"version":"<b>3</b>","held":0,"faults":[],"restarts":0})") << 400;
    QTest::newRow("a negative held") << bearer
                                     << std::string(R"({"version":"3","held":-1,"faults":[],"restarts":0})")
                                     << 400;
    QTest::newRow("a huge restarts")
        << bearer << std::string(R"({"version":"3","held":0,"faults":[],"restarts":18446744073709551615})")
        << 400;
    QTest::newRow("deep") << bearer << std::string(R"({"version":"3","held":0,"faults":[[[]]],"restarts":0})")
                          << 400;
    QTest::newRow("long") << bearer
                          << R"({"version":"3","held":0,"faults":[],"restarts":0,"x":")" +
                                 std::string(2000, 'x') + "\"}"
                          << 400;
    QTest::newRow("not JSON") << bearer << std::string("version=3") << 400;
}

void TestStatsService::hostileBeats()
{
    QFETCH(std::string, authorization);
    QFETCH(std::string, body);
    QFETCH(int, status);
    StatsServer stats;
    const Reply reply =
        request(stats.port(), "POST", "/api/stats/beat",
                (authorization.empty() ? std::string() : "Authorization: " + authorization + "\r\n") +
                    "Content-Type: application/json\r\n",
                body);
    QCOMPARE(reply.status, status);
    const std::vector<StandRecord> stands = openStatsStore(stats.database)->stands();
    QCOMPARE(stands.front().lastBeat.has_value(), status == 200);
}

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
    QTest::newRow("a period over a month old")
        << QByteArray("POST") << bearer
        << QByteArray::fromStdString(stats::batchJson(sampleBatch(quarter - 32 * 24 * 3600))) << 400
        << QByteArray("31 dni temu");
    QTest::newRow("more visitors than a quarter allows")
        << QByteArray("POST") << bearer
        << QByteArray::fromStdString(stats::batchJson(sampleBatch(quarter, 70))) << 400
        << QByteArray("Za dużo odwiedzających");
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
    // What a client should never put in a query, put there: the log keeps the path alone.
    (void)request(stats.port(), "POST", "/api/stats?token=" + token, {}, "{}");
    (void)request(stats.port(), "POST", "/stats/login?password=wpisane+w+adres", {}, "");
    const std::string log = stats.server->logAfterStop();
    QVERIFY(log.find("/api/stats 200") != std::string::npos);
    QVERIFY2(log.find("POST /api/stats 401") != std::string::npos, log.c_str());
    QVERIFY(log.find("POST /stats/login 403") != std::string::npos);
    QVERIFY(log.find("wpisane") == std::string::npos);
    QVERIFY(log.find('?') == std::string::npos);
    QVERIFY(log.find(token) == std::string::npos);
    QVERIFY(log.find("sekretne") == std::string::npos);
    QVERIFY(log.find("zgadywane") == std::string::npos);
    QVERIFY(log.find("zelvar_stats=") == std::string::npos);
}

// A guesser at one wrong password a second, from one address, for as long as the organiser takes
// to come: the organiser's right password from another address gets in every time, and the
// guesser, paused, is answered without the password being checked.
void TestStatsService::lockoutFromElsewhere()
{
    StatsServer stats;
    const std::string form = "Content-Type: application/x-www-form-urlencoded\r\n";
    const auto guess = [&stats, &form](int i) {
        return request(stats.port(), "POST", "/stats/login", form, "password=guess" + std::to_string(i),
                       "127.0.0.2")
            .status;
    };
    // Started before the guess that pauses the guesser: no more has gone of its pause than this.
    QElapsedTimer sincePause;
    sincePause.start();
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 6; ++i)
            (void)guess(i);
        QCOMPARE(guess(99), 429);
        const Reply organiser =
            request(stats.port(), "POST", "/stats/login", form, "password=sekretne+has%C5%82o", "127.0.0.3");
        QCOMPARE(organiser.status, 303);
        QVERIFY(organiser.header("Set-Cookie").starts_with("zelvar_stats="));
    }
    const Reply paused =
        request(stats.port(), "POST", "/stats/login", form, "password=sekretne+has%C5%82o", "127.0.0.2");
    QCOMPARE(paused.status, 429);
    // What is left of its first pause, a minute, in whole seconds: no less than the minute less
    // the seconds begun since the guessing began, however slowly a busy machine answered.
    const auto gone = static_cast<int>((sincePause.elapsed() + 999) / 1000);
    const int wait = std::stoi("0" + paused.header("Retry-After"));
    QVERIFY2(wait >= std::max(1, 60 - gone) && wait <= 60,
             qPrintable(QStringLiteral("%1 s left, %2 s gone").arg(wait).arg(gone)));
}

// One stand's token, sending new batches as fast as it can: no more is added than the stand could
// have counted since it was made, the rest refused with 429 and when to come back; a retry of a
// batch taken is still answered as one.
void TestStatsService::aTokensFloodIsBounded()
{
    StatsServer stats;
    std::vector<std::string> taken;
    int refused = 0;
    std::string retryAfter;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 200 && clock.elapsed() < 20000; ++i) {
        const std::string body = stats::batchJson(sampleBatch(quarter - 900LL * i));
        const Reply reply = postBatch(stats.port(), body);
        if (reply.status == 200) {
            taken.push_back(body);
        } else {
            QCOMPARE(reply.status, 429);
            ++refused;
            retryAfter = reply.header("Retry-After");
        }
    }
    // A new stand's hour of quarters, and one more if a quarter of the clock began meanwhile.
    QVERIFY2(taken.size() == 4 || taken.size() == 5, qPrintable(QString::number(taken.size())));
    QVERIFY(refused > 0);
    QCOMPARE(retryAfter, std::string("900"));
    QCOMPARE(stats.finished(), static_cast<std::int64_t>(5 * taken.size()));
    const Reply again = postBatch(stats.port(), taken.front());
    QCOMPARE(again.status, 200);
    QCOMPARE(again.body(), std::string("{\"duplicate\":true}"));
}

void TestStatsService::logOutOnlyByTheForm_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("origin"); // {port}: the service's own
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("ended");
    QTest::newRow("a link (GET)") << QByteArray("GET") << QByteArray() << 405 << false;
    QTest::newRow("another site's form")
        << QByteArray("POST") << QByteArray("https://evil.example") << 403 << false;
    QTest::newRow("this host on another port")
        << QByteArray("POST") << QByteArray("http://127.0.0.1:1") << 403 << false;
    QTest::newRow("this host and port over another scheme")
        << QByteArray("POST") << QByteArray("https://127.0.0.1:{port}") << 403 << false;
    QTest::newRow("a host that only begins like this one")
        << QByteArray("POST") << QByteArray("http://127.0.0.1:{port}.evil.example") << 403 << false;
    QTest::newRow("the page's own form")
        << QByteArray("POST") << QByteArray("http://127.0.0.1:{port}") << 303 << true;
    QTest::newRow("the same, the host in capitals")
        << QByteArray("POST") << QByteArray("HTTP://127.0.0.1:{port}") << 303 << true;
    QTest::newRow("a client that says no origin") << QByteArray("POST") << QByteArray() << 303 << true;
}

// Only the page's own form ends a session, and when it does, the session is gone from the store:
// the cookie kept elsewhere opens nothing.
void TestStatsService::logOutOnlyByTheForm()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, origin);
    QFETCH(int, status);
    QFETCH(bool, ended);
    StatsServer stats;
    const std::string cookie = stats.signIn();
    std::string from = origin.toStdString();
    if (const std::size_t at = from.find("{port}"); at != std::string::npos)
        from.replace(at, 6, std::to_string(stats.port()));
    const Reply out =
        request(stats.port(), method.toStdString(), "/stats/logout",
                "Cookie: " + cookie + "\r\n" + (from.empty() ? "" : "Origin: " + from + "\r\n"));
    QCOMPARE(out.status, status);
    QCOMPARE(out.header("Set-Cookie").find("Max-Age=0") != std::string::npos, ended);
    const bool stillIn = request(stats.port(), "GET", "/stats", "Cookie: " + cookie + "\r\n")
                             .body()
                             .find("type=\"password\"") == std::string::npos;
    QCOMPARE(stillIn, !ended);
}

void TestStatsService::oddNamesRefused_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("Polish letters") << QByteArray("Stoisko Łódź") << true;
    QTest::newRow("Ukrainian letters") << QByteArray("Стенд Київ") << true;
    QTest::newRow("a right-to-left override") << QByteArray("Hala \xe2\x80\xae"
                                                            "A")
                                              << false;
    QTest::newRow("a right-to-left isolate") << QByteArray("Hala \xe2\x81\xa7"
                                                           "A")
                                             << false;
    QTest::newRow("a line separator") << QByteArray("Hala\xe2\x80\xa8"
                                                    "A")
                                      << false;
    QTest::newRow("a zero-width joiner") << QByteArray("Hala\xe2\x80\x8d"
                                                       "A")
                                         << false;
    QTest::newRow("a C1 control (NEL)") << QByteArray("Hala\xc2\x85"
                                                      "A")
                                        << false;
    QTest::newRow("a no-break space") << QByteArray("Hala\xc2\xa0"
                                                    "A")
                                      << false;
    QTest::newRow("a byte order mark") << QByteArray("\xef\xbb\xbfHala") << false;
    QTest::newRow("invalid UTF-8") << QByteArray("Hala \xff") << false;
    QTest::newRow("a lone continuation byte") << QByteArray("Hala \x80") << false;
    QTest::newRow("an overlong slash") << QByteArray("Hala \xc0\xaf") << false;
    QTest::newRow("a surrogate") << QByteArray("Hala \xed\xa0\x80") << false;
    QTest::newRow("cut in the middle of a letter") << QByteArray("Hala \xc5") << false;
}

// Stand names as the page, the CSV, a log line and PostgreSQL will all read them.
void TestStatsService::oddNamesRefused()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, valid);
    QCOMPARE(isStandName(name.toStdString()), valid);
}

// An instance that keeps counts but has no organiser's password would show its page to no one:
// it says so when it starts, before it says where it listens.
void TestStatsService::withoutAPasswordItSaysSo()
{
    QTemporaryDir folder;
    QProcess server;
    server.start(QStringLiteral(ZELVAR_SERVER_EXECUTABLE),
                 {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--stats-db"),
                  folder.filePath(QStringLiteral("stats.db"))});
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += server.readAllStandardError()).contains("nasłuchuję"), 30000);
    QVERIFY2(said.contains("brak hasła organizatora"), said.constData());
    server.terminate();
    QVERIFY(server.waitForFinished());
}

// A day of many stands: the CSV comes in pieces (chunked), every sum once, in the store's order,
// the stand's own when one is asked for.
void TestStatsService::aLargeDayInPieces()
{
    StatsServer stats;
    std::size_t rows = 0;
    {
        auto store = openStatsStore(stats.database);
        for (int i = 0; i < 400; ++i)
            QCOMPARE(store->add("Stoisko " + std::to_string(i), sampleBatch(quarter)),
                     StatsStore::Added::added);
        rows = store->counts(0, 4102444800).size();
    }
    QVERIFY(rows > 8000);
    const std::string cookie = stats.signIn();
    const std::string day = statsPage::dayOf((quarter + 899) / 3600 * 3600);
    const Reply csv = request(stats.port(), "GET", "/stats/csv?day=" + day, "Cookie: " + cookie + "\r\n");
    QCOMPARE(csv.status, 200);
    QCOMPARE(csv.header("Transfer-Encoding"), std::string("chunked"));
    const std::string body = csv.body();
    QCOMPARE(static_cast<std::size_t>(std::count(body.begin(), body.end(), '\n')), rows + 1);
    QVERIFY(body.find(csvLineOfQuarter("\"Stoisko 0\",finished,,5")) != std::string::npos);
    QVERIFY(body.find(csvLineOfQuarter("\"Stoisko 399\",finished,,5")) != std::string::npos);
    const Reply one = request(stats.port(), "GET", "/stats/csv?day=" + day + "&stand=Stoisko+7",
                              "Cookie: " + cookie + "\r\n");
    const std::string own = one.body();
    QCOMPARE(static_cast<std::size_t>(std::count(own.begin(), own.end(), '\n')), rows / 400 + 1);
    QVERIFY(own.find("Stoisko 70") == std::string::npos);
}

QTEST_GUILESS_MAIN(TestStatsService)
#include "tst_stats_service.moc"
