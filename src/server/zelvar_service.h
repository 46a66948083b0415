#pragma once

#include "http_service.h"
#include "rate_limiter.h"

#include <cstddef>

namespace zelvar {

// The computation service's answers: the questionnaire POSTed to its path scored by the local algorithm, and
// a GET of the health path for load balancers.
class ZelvarService : public HttpService
{
public:
    ZelvarService(int rateLimit, int rateBurst, std::size_t bodyLimit);

    [[nodiscard]] HttpReply handle(const HttpRequest& request) override;
    [[nodiscard]] HttpReply refuse(int status) const override;
    [[nodiscard]] bool waitsOnStore(const HttpRequest& request) const override;
    // The stands' counts and the organiser's page, when the service keeps them.
    void setStoreRoutes(StoreRoutes* routes) { m_store = routes; }

private:
    [[nodiscard]] HttpReply compute(const HttpRequest& request);

    int m_rateLimit;
    std::size_t m_bodyLimit;
    RateLimiter m_limiter;
    StoreRoutes* m_store = nullptr;
};

} // namespace zelvar
