#pragma once

#include "access_log.h"
#include "http_server.h"
#include "wire/protocol.h"
#include "zelvar_service.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zelvar {

struct ServerOptions
{
    std::string host = "127.0.0.1";
    int port = 8080;                            // 0 picks a free port
    int rateLimit = protocol::defaultRateLimit; // requests a second from one address; 0: no limit
    int rateBurst = protocol::defaultRateBurst; // how many more may come at once
    HttpLimits limits = {};
    // Access-log lines waiting for a reader that is behind; past them lines are dropped and counted.
    std::size_t logQueue = AccessLog::defaultQueuedLines;
    // Proxies whose X-Forwarded-For names the client (nginx in front): addresses as text.
    std::vector<std::string> trustedProxies = {};
    // Where the stands' counts are added up ("postgresql://…" or an SQLite file); none: not kept.
    std::string statsDb = {};
    // The organiser's password for /stats, as --set-stats-password writes it.
    std::string statsPasswordFile = {};
    // A stand without a heartbeat for longer is marked silent.
    int standSilentMinutes = 15;
};

// The reference computation service on its HTTP transport. Logs one line per request, never
// the body: it is someone's health data.
class ZelvarServer
{
public:
    // Throws StoreUnavailable (a std::runtime_error) when the stats store cannot be opened, and
    // std::runtime_error for a password file that cannot be read.
    ZelvarServer(ServerOptions options, std::ostream& log);
    ~ZelvarServer();

    // An address as --trusted-proxy takes it: a literal IPv4 or IPv6 address.
    [[nodiscard]] static bool isAddress(const std::string& text);
    // Access-log lines dropped because the log's reader was behind.
    [[nodiscard]] std::size_t logDropped() const { return m_log.dropped(); }

    // The port, or nothing when it cannot be bound (see bindError()).
    [[nodiscard]] std::optional<int> bind();
    [[nodiscard]] const std::string& bindError() const { return m_http.bindError(); }
    // Serves until stop() or, after stopOnSignals(), the system's stop requests (SIGINT and
    // SIGTERM, or their Windows counterparts).
    void serve() { m_http.serve(); }
    void stop() { m_http.stop(); }
    void stopOnSignals() { m_http.stopOnSignals(); }

private:
    ServerOptions m_options;
    AccessLog m_log;
    ZelvarService m_service;
    std::unique_ptr<StoreRoutes> m_stats;
    HttpServer m_http;
};

} // namespace zelvar
