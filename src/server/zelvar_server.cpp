/*
 * Puts the server together: the transport hands requests to the computation service, which passes
 * statistics paths on to the store's routes when a store is configured. The constructor opens the
 * store and reads the password before bind() can be called, so a bad setting there ends the start
 * with no port taken.
 */
#include "zelvar_server.h"

#ifdef ZELVAR_WITH_STATS
#include "stats_service.h"
#endif

#include <boost/asio/ip/address.hpp>
#include <stdexcept>

namespace zelvar {

ZelvarServer::ZelvarServer(ServerOptions options, std::ostream& log)
    : m_options(std::move(options)), m_log(log, m_options.logQueue),
      m_service(m_options.rateLimit, m_options.rateBurst, m_options.limits.bodyBytes),
      m_http(m_options.limits, m_service, m_log)
{
    if (!m_options.statsDb.empty()) {
#ifdef ZELVAR_WITH_STATS
        // Stays empty when no password file is named; a file that is named but gives no password
        // stops the start.
        std::optional<PasswordLine> password;
        if (!m_options.statsPasswordFile.empty()) {
            std::string error;
            password = PasswordLine::fromFile(m_options.statsPasswordFile, &error);
            if (!password)
                throw std::runtime_error(error);
        }
        m_stats = std::make_unique<StatsService>(openStatsStore(m_options.statsDb), std::move(password),
                                                 std::chrono::minutes(m_options.standSilentMinutes));
        // The service gets a bare pointer; m_stats keeps the ownership.
        m_service.setStoreRoutes(m_stats.get());
#else
        // A build without statistics refuses the setting instead of starting and keeping no
        // counts.
        throw std::runtime_error("ta kompilacja nie przechowuje statystyk");
#endif
    }
    std::vector<boost::asio::ip::address> proxies;
    for (const std::string& proxy : m_options.trustedProxies) {
        boost::system::error_code error;
        // The overload with an error code does not throw: text that is no literal address is
        // skipped, and the others still count.
        const auto address = boost::asio::ip::make_address(proxy, error);
        if (!error)
            proxies.push_back(address);
    }
    m_http.setTrustedProxies(std::move(proxies));
}

// The transport first: its worker may still be answering a request that reaches the store.
ZelvarServer::~ZelvarServer()
{
    m_http.stopWorker();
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
