#pragma once

#include "access_log.h"
#include "http_server.h"
#include "wire/protocol.h"
#include "zelvar_service.h"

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
};

// The reference computation service on its HTTP transport. Logs one line per request, never
// the body: it is someone's health data.
class ZelvarServer
{
public:
    ZelvarServer(ServerOptions options, std::ostream& log);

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
    HttpServer m_http;
};

} // namespace zelvar
