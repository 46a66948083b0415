/*
 * Assembles the access log, the service and the HTTP transport from one set of options; binding
 * the port is a separate, later step.
 */
#include "zelvar_server.h"

#include <boost/asio/ip/address.hpp>

namespace zelvar {

// The other members read m_options, not the moved-from parameter, which works because it is
// declared first.
ZelvarServer::ZelvarServer(ServerOptions options, std::ostream& log)
    : m_options(std::move(options)), m_log(log, m_options.logQueue),
      m_service(m_options.rateLimit, m_options.rateBurst, m_options.limits.bodyBytes),
      m_http(m_options.limits, m_service, m_log)
{
    std::vector<boost::asio::ip::address> proxies;
    for (const std::string& proxy : m_options.trustedProxies) {
        boost::system::error_code error;
        const auto address = boost::asio::ip::make_address(proxy, error);
        // Text that is no literal address, such as "localhost", is left out.
        if (!error)
            proxies.push_back(address);
    }
    m_http.setTrustedProxies(std::move(proxies));
}

bool ZelvarServer::isAddress(const std::string& text)
{
    boost::system::error_code error;
    (void)boost::asio::ip::make_address(text, error);
    return !error;
}

std::optional<int> ZelvarServer::bind()
{
    return m_http.bind(m_options.host, m_options.port);
}

} // namespace zelvar
