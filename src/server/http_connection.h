#pragma once

#include "http_service.h"

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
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
    HttpConnection(boost::asio::ip::tcp::socket socket, std::string clientAddress, HttpServer& server);
    ~HttpConnection();

    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    void start();
    // The server is stopping: an idle connection closes now, a busy one after its reply.
    void shutDown();

    [[nodiscard]] const std::string& clientAddress() const { return m_clientAddress; }

private:
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;

    void awaitRequest();
    void readHeader();
    void onHeader(const boost::system::error_code& error);
    bool endOnReadError(const boost::system::error_code& error, bool cutShortMeansGone);
    void readBody();
    void onBody(const boost::system::error_code& error);
    void refuse(int status);
    void send(HttpReply reply, bool keepAlive);
    void lingerAndClose();
    void drain();
    void close();

    [[nodiscard]] std::optional<int> refusalOfHeader() const;
    [[nodiscard]] std::string_view method() const;
    [[nodiscard]] std::string_view target() const;

    boost::beast::tcp_stream m_stream;
    boost::beast::flat_buffer m_buffer;
    std::optional<Parser> m_parser;
    boost::beast::http::response<boost::beast::http::string_body> m_response;
    std::string m_clientAddress;
    HttpServer& m_server;
    bool m_idle = true;
    bool m_closing = false;
};

} // namespace zelvar
