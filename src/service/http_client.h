#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <QByteArray>
#include <QUrl>

namespace zelvar {

// How an exchange broke before it gave a whole reply, in words of no one transport.
enum class HttpBreak
{
    none,               // a whole reply came (its status says the rest)
    refused,            // nothing listens there
    closed,             // the server closed the connection midway
    closedWithoutReply, // it closed before a byte of a reply, and the request was not sent again
    hostNotFound,
    timedOut,   // the connection or the reply did not come in time (the transport's own limits)
    cancelled,  // given up by the transport itself
    tlsRefused, // no secure connection: the handshake failed, or the certificate was refused
    networkDown,
    unknownProtocol,
    other,    // the transport's own code says which
    tooLarge, // the reply passed the request's limit: it was not read further
    deadline, // the request's whole-exchange deadline passed
};

// One POST, and what may come back of it.
struct HttpPost
{
    QUrl url;
    QByteArray contentType = QByteArrayLiteral("application/json");
    QByteArray bearerToken; // sent as "Authorization: Bearer …"; empty: none
    QByteArray body;
    // A reply past this many bytes (as its Content-Length declares, or as it arrives) ends the
    // exchange with `tooLarge`.
    qint64 replyLimit = 64 * 1024;
    // From the request to the last byte of the reply; zero: none.
    std::chrono::milliseconds deadline{0};
    // The longest silence of the server while the exchange is under way; zero: none.
    std::chrono::milliseconds inactivity{0};
    // Never put on the wire twice: where a connection closes before the first byte of a reply, the
    // exchange ends with `closedWithoutReply` instead of sending the request again.
    bool sendOnce = false;
};

struct HttpOutcome
{
    HttpBreak broke = HttpBreak::none;
    // The transport's own code where it broke as `other`.
    int transportCode = 0;
    // The reply's status; 0 when none came (a reply broken midway may still have one).
    int status = 0;
    std::optional<QByteArray> contentType;
    // At most the request's limit and one byte.
    QByteArray body;
};

// The transport every client of the application's services speaks through. Redirects are not
// followed, and no cookie, cache or authentication is kept from one exchange to the next. Plain
// C++: the implementation over Qt Network is a library of its own on Linux (network.h).
class HttpClient
{
public:
    using Exchange = std::uint64_t;
    // Called once, on the thread that posted, never from inside post().
    using Finished = std::function<void(const HttpOutcome&)>;

    HttpClient() = default;
    virtual ~HttpClient() = default;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    virtual Exchange post(const HttpPost& request, Finished finished) = 0;
    // Ends the exchange under way; its `finished` is never called. Destroying the client does
    // the same to every exchange still under way.
    virtual void abort(Exchange exchange) = 0;
};

} // namespace zelvar
