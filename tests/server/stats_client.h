#pragma once

// The stats service's tests' own client and fixture: requests over loopback from a chosen
// address, a stand's batch, and the service over a store of its own with one stand and the
// organiser's password.
#include "platform/digest.h"
#include "raw_client.h"
#include "running_server.h"
#include "sample_batch.h"
#include "server/password_line.h"
#include "server/stats_page.h"
#include "stats/clock.h"
#include "store/stats_store.h"

#include <chrono>
#include <memory>
#include <QTemporaryDir>
#include <string>

namespace zelvar::statsTest {

using namespace std::chrono_literals;

inline const std::string token(64, 'a');
inline const std::string password = "sekretne hasło";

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
    // The body, its chunks joined when it came in pieces.
    [[nodiscard]] std::string body() const
    {
        std::string rest = text.substr(text.find("\r\n\r\n") + 4);
        if (header("Transfer-Encoding") != "chunked")
            return rest;
        std::string joined;
        for (;;) {
            const std::size_t lineEnd = rest.find("\r\n");
            const std::size_t size =
                lineEnd == std::string::npos ? 0 : std::stoul(rest.substr(0, lineEnd), nullptr, 16);
            if (size == 0)
                return joined;
            joined += rest.substr(lineEnd + 2, size);
            rest.erase(0, lineEnd + 2 + size + 2);
        }
    }
};

inline Reply request(int port, const std::string& method, const std::string& target,
                     const std::string& headers = {}, const std::string& body = {},
                     const char* source = "127.0.0.1")
{
    RawClient client(source, port);
    client.send(method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                "\r\nConnection: close\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
                "\r\n\r\n" + body);
    Reply reply;
    reply.text = client.receive(10s);
    reply.status = RawClient::statusOf(reply.text);
    return reply;
}

inline Reply postBatch(int port, const std::string& body,
                       const std::string& authorization = "Bearer " + token)
{
    return request(port, "POST", "/api/stats",
                   (authorization.empty() ? std::string() : "Authorization: " + authorization + "\r\n") +
                       "Content-Type: application/json\r\n",
                   body);
}

// The service with a store of its own (an SQLite file, or the given database) and one stand,
// "Hala A", whose token is `token`.
struct StatsServer
{
    QTemporaryDir folder;
    std::string database = folder.filePath(QStringLiteral("stats.db")).toStdString();
    std::string passwordFile = folder.filePath(QStringLiteral("password")).toStdString();
    std::unique_ptr<RunningServer> server;

    explicit StatsServer(std::string where = {})
    {
        if (!where.empty())
            database = std::move(where);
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
inline const std::int64_t quarter = stats::secondsNow() / 900 * 900 - 2 * 3600;
// Where the page and the CSV put that quarter's batch: the hour it ends in, the service's local time.
inline std::string csvLineOfQuarter(std::string_view rest)
{
    const std::int64_t hour = (quarter + 899) / 3600 * 3600;
    return statsPage::dayOf(hour) + ',' + std::to_string(stats::localTimeOf(hour).tm_hour) + ',' +
           std::string(rest) + "\r\n";
}

} // namespace zelvar::statsTest
