#include "http_connection.h"

#include "client_address.h"
#include "http_server.h"
#include "wire/ascii.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/http/chunk_encode.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/version.hpp>

namespace zelvar {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

namespace {

// Unparsed bytes a connection may hold: a header at its limit and a read ahead of it.
constexpr std::size_t bufferLimit = 64 * 1024;
constexpr std::size_t firstRead = 4 * 1024;
constexpr std::chrono::seconds lingerTime{1};

// A client gone or out of time has nobody to read a reply; a malformed request does.
bool clientGone(const boost::system::error_code& error)
{
    return error == beast::error::timeout || error == http::error::end_of_stream ||
           error == asio::error::eof || error == asio::error::connection_reset ||
           error == asio::error::operation_aborted;
}

// A request's texts, copied for the worker thread that answers it.
struct OwnedRequest
{
    explicit OwnedRequest(const HttpRequest& request)
        : method(request.method), target(request.target), body(request.body),
          clientAddress(request.clientAddress), authorization(request.authorization), cookie(request.cookie),
          origin(request.origin), contentType(request.contentType), host(request.host), secure(request.secure)
    {}
    [[nodiscard]] HttpRequest view() const
    {
        return {method, target, body,        clientAddress, authorization,
                cookie, origin, contentType, host,          secure};
    }

    std::string method;
    std::string target;
    std::string body;
    std::string clientAddress;
    std::string authorization;
    std::string cookie;
    std::string origin;
    std::string contentType;
    std::string host;
    bool secure;
};

// What the proxy in front says of the client's connection to it.
template <typename Request> bool forwardedOverTls(const Request& request)
{
    const auto found = request.find("X-Forwarded-Proto");
    return found != request.end() && equalsIgnoringCase(std::string_view(found->value()), "https");
}

} // namespace

HttpConnection::HttpConnection(asio::ip::tcp::socket socket, asio::ip::address peer, std::string clientKey,
                               bool proxy, HttpServer& server)
    : m_stream(std::move(socket)), m_buffer(bufferLimit), m_peer(std::move(peer)),
      m_clientKey(std::move(clientKey)), m_proxy(proxy), m_server(server)
{}

HttpConnection::~HttpConnection()
{
    m_server.released(this);
}

void HttpConnection::start()
{
    awaitRequest();
}

void HttpConnection::giveWay()
{
    m_closing = true;
    close();
}

void HttpConnection::shutDown()
{
    m_closing = true;
    // An idle connection's read is cancelled rather than the connection closed: a read that has
    // already brought a request's first bytes (its handler not run yet) still hands them over,
    // and the handler of a cancelled one looks once more for bytes that have come meanwhile.
    if (m_idle) {
        boost::system::error_code ignored;
        m_stream.socket().cancel(ignored);
    }
}

// Whether a request has begun on this connection: bytes read, or waiting to be.
bool HttpConnection::requestBegun()
{
    boost::system::error_code error;
    const std::size_t waiting = m_stream.socket().available(error);
    return m_buffer.size() > 0 || (!error && waiting > 0);
}

// Idle until the first byte of a request; from then on the request has its whole deadline,
// however slowly the rest of it comes.
void HttpConnection::awaitRequest()
{
    m_idle = true;
    m_server.waiting(this);
    if (m_closing && !requestBegun()) {
        close();
        return;
    }
    if (m_buffer.size() > 0) {
        readHeader();
        return;
    }
    m_stream.expires_after(m_server.limits().idleTimeout);
    m_stream.async_read_some(
        m_buffer.prepare(firstRead),
        [self = shared_from_this()](const boost::system::error_code& error, std::size_t n) {
            if (error == boost::asio::error::operation_aborted && self->m_closing && self->requestBegun()) {
                self->awaitRequest();
                return;
            }
            if (error) {
                self->close();
                return;
            }
            self->m_buffer.commit(n);
            self->readHeader();
        });
}

void HttpConnection::readHeader()
{
    m_idle = false;
    const HttpLimits& limits = m_server.limits();
    m_parser.emplace();
    m_parser->header_limit(static_cast<std::uint32_t>(limits.headerBytes));
    m_parser->body_limit(limits.bodyBytes);
    m_requestStart = std::chrono::steady_clock::now();
    m_stream.expires_after(std::min(limits.headerDeadline, limits.requestDeadline));
    http::async_read_header(m_stream, m_buffer, *m_parser,
                            [self = shared_from_this()](const boost::system::error_code& error, std::size_t) {
                                self->onHeader(error);
                            });
}

// What a read error means, for the header and the body alike: a limit passed is refused with
// its status, a client gone is let go, anything else is a bad request. False when there was none.
bool HttpConnection::endOnReadError(const boost::system::error_code& error, bool cutShortMeansGone)
{
    if (!error)
        return false;
    if (error == http::error::header_limit || error == http::error::buffer_overflow)
        refuse(431);
    else if (error == http::error::body_limit)
        refuse(413);
    else if (clientGone(error) || (cutShortMeansGone && error == http::error::partial_message))
        close();
    else
        refuse(400);
    return true;
}

void HttpConnection::onHeader(const boost::system::error_code& error)
{
    if (endOnReadError(error, false))
        return;
    // The rest of its deadline for the body. Until the body is whole too, the connection stays
    // among those that give way first at the cap: a body sent a byte at a time holds a place as
    // surely as a head.
    m_stream.expires_at(m_requestStart + m_server.limits().requestDeadline);
    if (const std::optional<int> refusal = refusalOfHeader()) {
        refuse(*refusal);
        return;
    }
    const auto& header = m_parser->get();
    if (equalsIgnoringCase(trimmedOfSpaces(header[http::field::expect]), "100-continue")) {
        static const std::string goOn = "HTTP/1.1 100 Continue\r\n\r\n";
        asio::async_write(m_stream, asio::buffer(goOn),
                          [self = shared_from_this()](const boost::system::error_code& written, std::size_t) {
                              if (written)
                                  self->close();
                              else
                                  self->readBody();
                          });
        return;
    }
    readBody();
}

// What the parser lets through but a service behind a proxy must not: a body whose length
// two parties could read differently, or one that would grow when decoded.
std::optional<int> HttpConnection::refusalOfHeader() const
{
    const auto& header = m_parser->get();
    std::size_t lines = 0;
    std::size_t lengths = 0;
    std::size_t encodings = 0;
    for (const auto& field : header) {
        ++lines;
        if (field.name() == http::field::content_length) {
            ++lengths;
            if (field.value().find(',') != std::string_view::npos)
                return 400;
        } else if (field.name() == http::field::transfer_encoding) {
            ++encodings;
            if (!equalsIgnoringCase(trimmedOfSpaces(field.value()), "chunked"))
                return 400;
        } else if (field.name() == http::field::content_encoding) {
            return 400;
        }
    }
    if (lines > m_server.limits().headerLines)
        return 431;
    if (lengths > 1 || encodings > 1 || (lengths > 0 && encodings > 0))
        return 400;
    if (m_parser->content_length() && *m_parser->content_length() > m_server.limits().bodyBytes)
        return 413;
    return std::nullopt;
}

void HttpConnection::readBody()
{
    http::async_read(m_stream, m_buffer, *m_parser,
                     [self = shared_from_this()](const boost::system::error_code& error, std::size_t) {
                         self->onBody(error);
                     });
}

void HttpConnection::onBody(const boost::system::error_code& error)
{
    // A body cut short is a client gone too.
    if (endOnReadError(error, true))
        return;
    // A whole request: answering it, it is no longer the first to give way.
    m_server.working(this);
    const auto& request = m_parser->get();
    const asio::ip::address from = requester();
    const std::string client = zelvar::clientKey(from);
    const auto header = [&request](http::field field) {
        const auto found = request.find(field);
        return found == request.end() ? std::string_view() : std::string_view(found->value());
    };
    const HttpRequest asked{method(),
                            target(),
                            std::string_view(request.body()),
                            std::string_view(client),
                            header(http::field::authorization),
                            header(http::field::cookie),
                            header(http::field::origin),
                            header(http::field::content_type),
                            header(http::field::host),
                            m_proxy && forwardedOverTls(request)};
    const bool keepAlive = request.keep_alive() && !m_closing;
    if (!m_server.service().waitsOnStore(asked)) {
        answer(m_server.service().handle(asked), from, keepAlive);
        return;
    }
    // The request's texts live in the parser and in `client`: the worker gets its own copy, the
    // reply comes back to this connection's thread.
    asio::post(
        m_server.storeWorker(),
        [self = shared_from_this(), owned = std::make_shared<const OwnedRequest>(asked), from, keepAlive] {
            HttpReply reply = self->m_server.service().handle(owned->view());
            asio::post(self->m_stream.get_executor(),
                       [self, reply = std::move(reply), from, keepAlive]() mutable {
                           self->answer(std::move(reply), from, keepAlive);
                       });
        });
}

void HttpConnection::answer(HttpReply reply, const asio::ip::address& from, bool keepAlive)
{
    if (reply.logged)
        m_server.log().request(shownAddress(from), method(), loggedTarget(), reply.status);
    send(std::move(reply), keepAlive);
}

void HttpConnection::refuse(int status)
{
    m_server.log().request(shownAddress(requester()), method(), loggedTarget(), status);
    send(m_server.service().refuse(status), false);
}

void HttpConnection::send(HttpReply reply, bool keepAlive)
{
    if (reply.more) {
        sendInPieces(std::move(reply), keepAlive);
        return;
    }
    m_response = {};
    m_response.version(11);
    m_response.result(static_cast<unsigned>(reply.status));
    if (!reply.contentType.empty())
        m_response.set(http::field::content_type, reply.contentType);
    for (const auto& [name, value] : reply.headers)
        m_response.set(name, value);
    m_response.body() = std::move(reply.body);
    m_response.keep_alive(keepAlive);
    m_response.prepare_payload();
    // A client that does not read its reply gets the same deadline as one that does not send.
    m_stream.expires_after(m_server.limits().requestDeadline);
    http::async_write(
        m_stream, m_response,
        [self = shared_from_this(), keepAlive](const boost::system::error_code& error, std::size_t) {
            if (error)
                self->close();
            else
                self->afterReply(keepAlive);
        });
}

void HttpConnection::afterReply(bool keepAlive)
{
    m_pieces.reset();
    if (!keepAlive)
        lingerAndClose();
    else
        awaitRequest();
}

void HttpConnection::sendInPieces(HttpReply reply, bool keepAlive)
{
    m_pieces = std::make_unique<Pieces>();
    auto& head = m_pieces->head;
    head.version(11);
    head.result(static_cast<unsigned>(reply.status));
    if (!reply.contentType.empty())
        head.set(http::field::content_type, reply.contentType);
    for (const auto& [name, value] : reply.headers)
        head.set(name, value);
    head.keep_alive(keepAlive);
    head.chunked(true);
    m_pieces->more = std::move(reply.more);
    m_stream.expires_after(m_server.limits().requestDeadline);
    http::async_write_header(m_stream, m_pieces->serializer,
                             [self = shared_from_this(), first = std::move(reply.body),
                              keepAlive](const boost::system::error_code& error, std::size_t) mutable {
                                 if (error)
                                     self->close();
                                 else
                                     self->writePiece(std::move(first), keepAlive);
                             });
}

void HttpConnection::writePiece(std::string piece, bool keepAlive)
{
    if (piece.empty()) {
        askNextPiece(keepAlive);
        return;
    }
    m_pieces->piece = std::move(piece);
    // Each piece has the same deadline as a whole reply: a client that stops reading goes.
    m_stream.expires_after(m_server.limits().requestDeadline);
    asio::async_write(
        m_stream, http::make_chunk(asio::buffer(m_pieces->piece)),
        [self = shared_from_this(), keepAlive](const boost::system::error_code& error, std::size_t) {
            if (error)
                self->close();
            else
                self->askNextPiece(keepAlive);
        });
}

void HttpConnection::askNextPiece(bool keepAlive)
{
    asio::post(m_server.storeWorker(), [self = shared_from_this(), keepAlive] {
        std::optional<std::string> piece;
        bool failed = false;
        try {
            piece = self->m_pieces->more();
        } catch (const std::exception&) {
            failed = true;
        }
        asio::post(
            self->m_stream.get_executor(), [self, keepAlive, failed, piece = std::move(piece)]() mutable {
                if (failed) {
                    // Cut short without its last chunk: the client sees the reply incomplete.
                    self->close();
                } else if (piece) {
                    self->writePiece(std::move(*piece), keepAlive);
                } else {
                    self->m_stream.expires_after(self->m_server.limits().requestDeadline);
                    asio::async_write(self->m_stream, http::make_chunk_last(),
                                      [self, keepAlive](const boost::system::error_code& error, std::size_t) {
                                          if (error)
                                              self->close();
                                          else
                                              self->afterReply(keepAlive);
                                      });
                }
            });
    });
}

// Closing with unread bytes would reset the connection and could take the reply with it, so
// a client still sending, say, a body refused for its size, has a moment to read the reply.
void HttpConnection::lingerAndClose()
{
    boost::system::error_code ignored;
    m_stream.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    m_stream.expires_after(lingerTime);
    drain();
}

void HttpConnection::drain()
{
    m_buffer.clear();
    m_stream.async_read_some(
        m_buffer.prepare(firstRead),
        [self = shared_from_this()](const boost::system::error_code& error, std::size_t) {
            if (error)
                self->close();
            else
                self->drain();
        });
}

void HttpConnection::close()
{
    boost::system::error_code ignored;
    m_stream.socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    m_stream.close();
}

asio::ip::address HttpConnection::requester() const
{
    if (!m_proxy || !m_parser || !m_parser->is_header_done())
        return m_peer;
    // The proxy sets the header itself; were there several, the last is the one it added.
    std::string_view forwarded;
    for (const auto& field : m_parser->get()) {
        if (equalsIgnoringCase(field.name_string(), "X-Forwarded-For"))
            forwarded = field.value();
    }
    return forwardedClient(forwarded).value_or(m_peer);
}

std::string_view HttpConnection::method() const
{
    if (!m_parser || !m_parser->is_header_done())
        return "-";
    const auto text = m_parser->get().method_string();
    return {text.data(), text.size()};
}

std::string_view HttpConnection::target() const
{
    if (!m_parser || !m_parser->is_header_done())
        return "-";
    const auto text = m_parser->get().target();
    return {text.data(), text.size()};
}

// What the log keeps of a target: its path. A query may carry what a client should never have put
// there (a token, a password), and the log is read by more people than the service.
std::string_view HttpConnection::loggedTarget() const
{
    const std::string_view whole = target();
    return whole.substr(0, whole.find('?'));
}

} // namespace zelvar
