#pragma once

#include "rate_limiter.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>

namespace httplib {
class Server;
}

namespace zelvar {

struct ServerOptions
{
    std::string host = "127.0.0.1";
    int port = 8080;   // 0 picks a free port
    int rateLimit = 1; // requests per second and client address; 0 turns the limit off
    std::size_t bodyLimit = 16 * 1024;
};

// The reference computation service: POST /api/zelvar scored by the local algorithm.
// Logs one line per request, never the body: it is someone's health data.
class ZelvarServer
{
public:
    ZelvarServer(ServerOptions options, std::ostream& log);
    ~ZelvarServer();

    ZelvarServer(const ZelvarServer&) = delete;
    ZelvarServer& operator=(const ZelvarServer&) = delete;

    // Binds the socket; returns the port, or -1 when it cannot be bound.
    int bind();
    // Serves until stop(); call after bind().
    bool serve();
    void stop();

private:
    void log(const std::string& line);

    ServerOptions m_options;
    std::ostream& m_log;
    std::mutex m_logMutex;
    RateLimiter m_limiter;
    std::unique_ptr<httplib::Server> m_server;
};

} // namespace zelvar
