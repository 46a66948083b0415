#pragma once

#include "http_service.h"
#include "rate_limiter.h"

#include <cstddef>

namespace zelvar {

// The computation service's answers: POST /api/zelvar scored by the local algorithm, and
// GET /healthz for load balancers.
class ZelvarService : public HttpService
{
public:
    ZelvarService(int rateLimit, std::size_t bodyLimit);

    [[nodiscard]] HttpReply handle(const HttpRequest& request) override;
    [[nodiscard]] HttpReply refuse(int status) const override;

private:
    [[nodiscard]] HttpReply compute(const HttpRequest& request);

    int m_rateLimit;
    std::size_t m_bodyLimit;
    RateLimiter m_limiter;
};

} // namespace zelvar
