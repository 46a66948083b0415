#pragma once

#include "access_log.h"
#include "http_service.h"
#include "stop_requests.h"
#include "wire/protocol.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <chrono>
#include <cstddef>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zelvar {

class HttpConnection;

// What one client may cost the server, whatever it sends and however slowly.
struct HttpLimits
{
    std::size_t bodyBytes = protocol::bodyLimit; // counted after de-chunking
    std::size_t headerBytes = protocol::headerLimitKiB * 1024;
    std::size_t headerLines = 100;
    // A request's head (the request line and the header) must arrive within this, and the whole
    // request within requestDeadline, both counted from its first byte.
    std::chrono::milliseconds headerDeadline{std::chrono::seconds(protocol::headerDeadlineSeconds)};
    std::chrono::milliseconds requestDeadline{10000};
    // A kept-alive connection may wait this long for the next request.
    std::chrono::milliseconds idleTimeout{5000};
    // At the cap, a new connection takes the place of the one that has waited longest without
    // completing a request (its head or its body).
    std::size_t connections = 1024;
    // Per client (an IPv6 /64 counting as one); a trusted proxy is many clients and has none.
    std::size_t connectionsPerClient = 32;
    // How long requests under way may take to finish once the server is told to stop.
    std::chrono::milliseconds shutdownGrace{1000};
};

// An event-driven HTTP/1.1 server on one thread: every connection is a handful of pending
// operations, so slow or idle clients cost memory in proportion to the limits above and
// never hold up anyone else.
class HttpServer
{
public:
    HttpServer(const HttpLimits& limits, HttpService& service, AccessLog& log);
    ~HttpServer();

    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds exclusively (a port another process listens on is an error, not shared) and
    // returns the port; nothing when it cannot, with the reason in bindError().
    [[nodiscard]] std::optional<int> bind(const std::string& host, int port);
    [[nodiscard]] const std::string& bindError() const { return m_bindError; }

    // Serves until stopped; call after bind().
    void serve();
    // From any thread: stop accepting, close idle connections, give requests under way the
    // grace time, then return from serve().
    void stop();
    // The system's stop requests (SIGINT and SIGTERM, or their Windows counterparts) stop the
    // server the same way.
    void stopOnSignals();
    // Proxies in front (nginx): for their connections the client is the last hop of
    // X-Forwarded-For, and the per-client connection cap does not apply to them. Anyone else's
    // X-Forwarded-For is ignored.
    void setTrustedProxies(std::vector<boost::asio::ip::address> proxies);
    [[nodiscard]] bool trusts(const boost::asio::ip::address& peer) const;

    // For the connections.
    [[nodiscard]] const HttpLimits& limits() const { return m_limits; }
    [[nodiscard]] HttpService& service() { return m_service; }
    [[nodiscard]] AccessLog& log() { return m_log; }
    [[nodiscard]] boost::asio::thread_pool& storeWorker() { return m_storeWorker; }
    // Waits for the worker's request under way; none starts after.
    void stopWorker();
    void released(HttpConnection* connection);
    // A connection waits for a request (from its start, and after each reply) until the request is
    // whole, head and body; the longest waiting is the first to give way at the cap.
    void waiting(HttpConnection* connection);
    void working(HttpConnection* connection);

private:
    void accept();
    // The new connection, or none when a cap refused it.
    HttpConnection* admit(boost::asio::ip::tcp::socket socket);
    void takeOnWhileStopping(boost::asio::ip::tcp::socket socket);
    bool makeRoom();
    void forget(HttpConnection* connection);
    void beginShutdown();

    HttpLimits m_limits;
    HttpService& m_service;
    AccessLog& m_log;
    std::string m_bindError;
    // Declared before the I/O context: connections that die with it still find these.
    std::unordered_set<HttpConnection*> m_connections;
    std::unordered_map<std::string, std::size_t> m_perClient;
    std::list<HttpConnection*> m_waiting; // the longest waiting first
    std::vector<boost::asio::ip::address> m_trustedProxies;
    bool m_stopping = false;
    bool m_accepting = false;
    bool m_destroying = false;
    boost::asio::io_context m_io;
    boost::asio::ip::tcp::acceptor m_acceptor;
    std::unique_ptr<StopRequests> m_stopRequests;
    boost::asio::steady_timer m_acceptRetry;
    boost::asio::steady_timer m_grace;
    // Last: joined first, while everything its requests reach still exists.
    boost::asio::thread_pool m_storeWorker{1};
};

} // namespace zelvar
