#pragma once

#include "http_client.h"

#include <memory>
#include <QObject>
#include <set>

namespace zelvar {

// The client the application's services are asked through: Qt Network is loaded with its first
// request, not when it is made. Where the network library cannot be loaded, every exchange ends
// with `networkDown`, told on the next turn of the event loop.
class NetworkClient final : public HttpClient
{
public:
    NetworkClient();
    ~NetworkClient() override;

    Exchange post(const HttpPost& request, Finished finished) override;
    void abort(Exchange exchange) override;

private:
    std::unique_ptr<HttpClient> m_transport;
    bool m_loaded = false;
    // Without a transport: the exchanges whose end is yet to be told, and what it is told through.
    std::set<Exchange> m_unsent;
    Exchange m_lastUnsent = 0;
    QObject m_context;
};

} // namespace zelvar
