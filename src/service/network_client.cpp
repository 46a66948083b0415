/*
 * Passes requests on to a transport taken from the network library at the first post(). Where
 * there is none, it numbers the exchange itself and queues a `networkDown` outcome on its own
 * context.
 */
#include "network_client.h"

#include "network.h"

namespace zelvar {

NetworkClient::NetworkClient() = default;

NetworkClient::~NetworkClient() = default;

HttpClient::Exchange NetworkClient::post(const HttpPost& request, Finished finished)
{
    // Set before the attempt, so a failed load is not tried again by this client.
    if (!m_loaded) {
        m_loaded = true;
        if (const Network* library = network())
            m_transport = library->makeClient();
    }
    if (m_transport)
        return m_transport->post(request, std::move(finished));
    const Exchange exchange = ++m_lastUnsent;
    m_unsent.insert(exchange);
    QMetaObject::invokeMethod(
        &m_context,
        [this, exchange, finished = std::move(finished)] {
            // An abort() before this queued call has already taken the number out.
            if (m_unsent.erase(exchange) == 0)
                return;
            HttpOutcome outcome;
            outcome.broke = HttpBreak::networkDown;
            finished(outcome);
        },
        Qt::QueuedConnection);
    return exchange;
}

void NetworkClient::abort(Exchange exchange)
{
    if (m_transport)
        m_transport->abort(exchange);
    else
        m_unsent.erase(exchange);
}

} // namespace zelvar
