#pragma once

#include "http_client.h"

#include <map>
#include <memory>
#include <optional>
#include <QObject>
#include <QPointer>

class QNetworkAccessManager;
class QNetworkReply;

namespace zelvar {

// The transport over Qt Network. Its manager is made with the first request. Every reply is
// released with deleteLater (Qt may still be inside one of its signals), and what the caller is
// told goes through the event loop, so that a caller may abort or destroy the client from its
// callback.
class QtHttpClient final : public HttpClient
{
public:
    QtHttpClient();
    ~QtHttpClient() override;

    Exchange post(const HttpPost& request, Finished finished) override;
    void abort(Exchange exchange) override;

private:
    struct Transfer;
    enum class Stop
    {
        finished, // the reply is over: nothing to stop
        now,
        later, // from inside one of the reply's own signals, where Qt would report an abort twice
    };

    // Ends an exchange once: it is forgotten first, so that an abort finishing the reply
    // synchronously finds nothing to report; then the caller is told how it ended, unless `tell`
    // is empty.
    void end(Exchange exchange, Stop stop, std::optional<HttpBreak> tell, int transportCode = 0);
    // Reads what has arrived, never more than the limit and one byte; false past the limit.
    static bool take(Transfer& transfer);

    std::unique_ptr<QNetworkAccessManager> m_manager;
    std::map<Exchange, std::unique_ptr<Transfer>> m_transfers;
    Exchange m_last = 0;
    // Receives the replies' signals and carries the callbacks: with it gone, nothing is told.
    std::unique_ptr<QObject> m_context;
    // Gone with the client: a callback still queued finds it so and tells nothing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    // Inside a callback, which may destroy the client while its context delivers the call.
    bool m_telling = false;
};

} // namespace zelvar
