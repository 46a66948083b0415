#pragma once

#include "server/zelvar_server.h"

#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

// The service in this process on a free loopback port, served from a thread of its own until it
// is stopped or goes; without a rate limit unless the options ask for one. Its own log is read
// only once it has stopped: the log has a writer thread too.
class RunningServer
{
public:
    static zelvar::ServerOptions onFreePort() { return {.host = "127.0.0.1", .port = 0, .rateLimit = 0}; }

    explicit RunningServer(zelvar::ServerOptions options = onFreePort())
        : RunningServer(std::move(options), m_log)
    {}
    RunningServer(zelvar::ServerOptions options, std::ostream& log) : m_server(std::move(options), log)
    {
        m_port = m_server.bind().value_or(-1);
        m_thread = std::thread([this] { m_server.serve(); });
    }
    ~RunningServer() { stop(); }

    RunningServer(const RunningServer&) = delete;
    RunningServer& operator=(const RunningServer&) = delete;

    void stop()
    {
        if (!m_thread.joinable())
            return;
        m_server.stop();
        m_thread.join();
    }
    [[nodiscard]] int port() const { return m_port; }
    [[nodiscard]] std::string logAfterStop()
    {
        stop();
        return m_log.str();
    }
    [[nodiscard]] zelvar::ZelvarServer& server() { return m_server; }

private:
    std::ostringstream m_log;
    zelvar::ZelvarServer m_server;
    int m_port = -1;
    std::thread m_thread;
};
