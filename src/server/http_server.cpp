#include "http_server.h"

#include "client_address.h"
#include "exclusive_port.h"
#include "http_connection.h"

#include <algorithm>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/post.hpp>

namespace zelvar {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

HttpServer::HttpServer(const HttpLimits& limits, HttpService& service, AccessLog& log)
    : m_limits(limits), m_service(service), m_log(log), m_acceptor(m_io), m_acceptRetry(m_io), m_grace(m_io)
{}

HttpServer::~HttpServer()
{
    // Handlers still queued die with the I/O context; their connections must not call back.
    m_destroying = true;
}

std::optional<int> HttpServer::bind(const std::string& host, int port)
{
    boost::system::error_code error;
    tcp::resolver resolver(m_io);
    const auto endpoints = resolver.resolve(host, std::to_string(port), tcp::resolver::passive, error);
    if (error || endpoints.empty()) {
        m_bindError = "nieznany adres " + host;
        return std::nullopt;
    }
    const tcp::endpoint endpoint = *endpoints.begin();
    m_acceptor.open(endpoint.protocol(), error);
    if (!error)
        claimPortExclusively(m_acceptor, error);
    if (!error)
        m_acceptor.bind(endpoint, error);
    if (!error)
        m_acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) {
        // Windows refuses a port held exclusively by another process as access denied.
        const bool taken = error == asio::error::address_in_use || error == asio::error::access_denied;
        m_bindError = taken ? std::string("port jest już zajęty") : error.message();
        m_acceptor.close();
        return std::nullopt;
    }
    return m_acceptor.local_endpoint().port();
}

void HttpServer::serve()
{
    accept();
    m_io.run();
    m_log.flush();
}

void HttpServer::stop()
{
    asio::post(m_io, [this] { beginShutdown(); });
}

void HttpServer::stopOnSignals()
{
    m_stopRequests = std::make_unique<StopRequests>(m_io, [this] { beginShutdown(); });
}

void HttpServer::accept()
{
    m_accepting = true;
    m_acceptor.async_accept([this](const boost::system::error_code& error, tcp::socket socket) {
        m_accepting = false;
        if (m_stopping) {
            // Accepted before the stop and handed over only after it (Windows completes an
            // accept ahead of its handler): finished like the connections already open.
            if (!error)
                takeOnWhileStopping(std::move(socket));
            if (m_connections.empty())
                m_io.stop();
            return;
        }
        if (error == asio::error::operation_aborted)
            return;
        if (error) {
            // Out of descriptors, most likely: wait for some to come back instead of spinning.
            m_acceptRetry.expires_after(std::chrono::milliseconds(100));
            m_acceptRetry.async_wait([this](const boost::system::error_code& waited) {
                if (!waited)
                    accept();
            });
            return;
        }
        admit(std::move(socket));
        accept();
    });
}

void HttpServer::setTrustedProxies(std::vector<asio::ip::address> proxies)
{
    m_trustedProxies = std::move(proxies);
}

bool HttpServer::trusts(const asio::ip::address& peer) const
{
    const std::string shown = shownAddress(peer);
    return std::any_of(m_trustedProxies.cbegin(), m_trustedProxies.cend(),
                       [&shown](const asio::ip::address& proxy) { return shownAddress(proxy) == shown; });
}

HttpConnection* HttpServer::admit(tcp::socket socket)
{
    boost::system::error_code error;
    const tcp::endpoint peer = socket.remote_endpoint(error);
    if (error)
        return nullptr;
    const bool proxy = trusts(peer.address());
    std::string client = proxy ? std::string() : clientKey(peer.address());
    // Past a cap the connection is closed at once: others keep being served.
    if (!proxy) {
        const auto known = m_perClient.find(client);
        if (known != m_perClient.end() && known->second >= m_limits.connectionsPerClient) {
            socket.close(error);
            return nullptr;
        }
    }
    if (m_connections.size() >= m_limits.connections && !makeRoom()) {
        socket.close(error);
        return nullptr;
    }
    socket.set_option(tcp::no_delay(true), error);
    if (!proxy)
        ++m_perClient[client];
    auto connection =
        std::make_shared<HttpConnection>(std::move(socket), peer.address(), std::move(client), proxy, *this);
    m_connections.insert(connection.get());
    connection->start();
    return connection.get();
}

// A connection taken on once the stop has begun: a request it has begun is finished, and an idle
// one is closed at once.
void HttpServer::takeOnWhileStopping(tcp::socket socket)
{
    if (HttpConnection* connection = admit(std::move(socket)))
        connection->shutDown();
}

// The connection that has waited longest without a request gives way, a client's before a
// proxy's, whose idle connections are its pool. None waiting: every one is working, and the
// newcomer is refused.
bool HttpServer::makeRoom()
{
    auto victim = std::find_if(m_waiting.begin(), m_waiting.end(),
                               [](const HttpConnection* connection) { return !connection->isProxy(); });
    if (victim == m_waiting.end())
        victim = m_waiting.begin();
    if (victim == m_waiting.end())
        return false;
    HttpConnection* connection = *victim;
    forget(connection);
    connection->giveWay();
    return true;
}

void HttpServer::waiting(HttpConnection* connection)
{
    if (!connection->m_waitingAt)
        connection->m_waitingAt = m_waiting.insert(m_waiting.end(), connection);
}

void HttpServer::working(HttpConnection* connection)
{
    if (connection->m_waitingAt) {
        m_waiting.erase(*connection->m_waitingAt);
        connection->m_waitingAt.reset();
    }
}

// The connection no longer counts: released, or giving way.
void HttpServer::forget(HttpConnection* connection)
{
    working(connection);
    if (m_connections.erase(connection) == 0)
        return;
    if (!connection->isProxy()) {
        const auto client = m_perClient.find(connection->clientKey());
        if (client != m_perClient.end() && --client->second == 0)
            m_perClient.erase(client);
    }
}

void HttpServer::released(HttpConnection* connection)
{
    if (m_destroying)
        return;
    forget(connection);
    if (m_stopping && m_connections.empty() && !m_accepting)
        m_io.stop();
}

void HttpServer::beginShutdown()
{
    if (m_stopping)
        return;
    m_stopping = true;
    boost::system::error_code ignored;
    // Connections the system has completed but this loop has not accepted yet wait in the
    // backlog, a request perhaps already sent on them: closing the acceptor would reset them.
    // They are taken on first (at most as many as may be open at all), and shut down below with
    // every other connection.
    m_acceptor.non_blocking(true, ignored);
    for (std::size_t taken = 0; taken < m_limits.connections; ++taken) {
        tcp::socket socket(m_io);
        boost::system::error_code error;
        m_acceptor.accept(socket, error);
        if (error)
            break;
        admit(std::move(socket));
    }
    m_acceptor.close(ignored);
    m_acceptRetry.cancel();
    if (m_stopRequests)
        m_stopRequests->cancel();
    // An accept under way still hands its connection over, then stops the loop if nothing is open.
    if (m_connections.empty() && !m_accepting) {
        m_io.stop();
        return;
    }
    // Closing may release a connection at once; walk a copy.
    const std::vector<HttpConnection*> open(m_connections.begin(), m_connections.end());
    for (HttpConnection* connection : open) {
        if (m_connections.contains(connection))
            connection->shutDown();
    }
    m_grace.expires_after(m_limits.shutdownGrace);
    m_grace.async_wait([this](const boost::system::error_code&) { m_io.stop(); });
}

void HttpServer::stopWorker()
{
    m_storeWorker.stop();
    m_storeWorker.join();
}

} // namespace zelvar
