#pragma once

#include "http_service.h"

#include <boost/asio/ip/address.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/string_body.hpp>
#include <chrono>
#include <list>
#include <memory>
#include <optional>
#include <string>

namespace zelvar {

class HttpServer;

// One client connection: waits for a request, reads it within the limits, answers, and
// either waits for the next one or closes. Owned by its pending operations.
class HttpConnection : public std::enable_shared_from_this<HttpConnection>
{
public:
    // `clientKey` is whom the connection counts against (empty for a trusted proxy, which speaks
    // for many clients).
    HttpConnection(boost::asio::ip::tcp::socket socket, boost::asio::ip::address peer, std::string clientKey,
                   bool proxy, HttpServer& server);
    ~HttpConnection();

    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    void start();
    // The server is stopping: an idle connection closes now, a busy one after its reply.
    void shutDown();
    // The server is full and this connection has waited longest: it closes now.
    void giveWay();

    [[nodiscard]] const std::string& clientKey() const { return m_clientKey; }
    [[nodiscard]] bool isProxy() const { return m_proxy; }

private:
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;

    void awaitRequest();
    [[nodiscard]] bool requestBegun();
    void readHeader();
    void onHeader(const boost::system::error_code& error);
    bool endOnReadError(const boost::system::error_code& error, bool cutShortMeansGone);
    void readBody();
    void onBody(const boost::system::error_code& error);
    void refuse(int status);
    void answer(HttpReply reply, const boost::asio::ip::address& from, bool keepAlive);
    void send(HttpReply reply, bool keepAlive);
    // A reply whose body comes in pieces (HttpReply::more): its head, then each piece as a chunk,
    // the next asked of the store's worker only once the one before is written.
    void sendInPieces(HttpReply reply, bool keepAlive);
    void writePiece(std::string piece, bool keepAlive);
    void askNextPiece(bool keepAlive);
    void afterReply(bool keepAlive);
    void lingerAndClose();
    void drain();
    void close();

    [[nodiscard]] std::optional<int> refusalOfHeader() const;
    // Who sent this request, for the log and the rate limit: the connection's peer, or, from a
    // trusted proxy, the client it names.
    [[nodiscard]] boost::asio::ip::address requester() const;
    [[nodiscard]] std::string_view method() const;
    [[nodiscard]] std::string_view target() const;
    [[nodiscard]] std::string_view loggedTarget() const;

    boost::beast::tcp_stream m_stream;
    boost::beast::flat_buffer m_buffer;
    std::optional<Parser> m_parser;
    boost::beast::http::response<boost::beast::http::string_body> m_response;
    struct Pieces
    {
        boost::beast::http::response<boost::beast::http::empty_body> head;
        boost::beast::http::response_serializer<boost::beast::http::empty_body> serializer{head};
        std::function<std::optional<std::string>()> more;
        std::string piece;
    };
    std::unique_ptr<Pieces> m_pieces;
    boost::asio::ip::address m_peer;
    std::string m_clientKey;
    bool m_proxy;
    HttpServer& m_server;
    std::chrono::steady_clock::time_point m_requestStart;
    bool m_idle = true;
    bool m_closing = false;
    // Where the server lists it while it waits for a request.
    friend class HttpServer;
    std::optional<std::list<HttpConnection*>::iterator> m_waitingAt;
};

} // namespace zelvar
