#include "zelvar_server.h"

namespace zelvar {

ZelvarServer::ZelvarServer(ServerOptions options, std::ostream& log)
    : m_options(std::move(options)), m_log(log),
      m_service(m_options.rateLimit, m_options.rateBurst, m_options.limits.bodyBytes),
      m_http(m_options.limits, m_service, m_log)
{}

std::optional<int> ZelvarServer::bind()
{
    return m_http.bind(m_options.host, m_options.port);
}

} // namespace zelvar
