#include "rate_limiter.h"

#include <algorithm>

namespace zelvar {

namespace {
// Past this many tracked addresses, those whose bucket has filled up again are dropped: a full
// bucket is what a new address starts with, so forgetting one changes nothing.
constexpr std::size_t trackedAddressesBeforeCleanup = 1024;
} // namespace

RateLimiter::RateLimiter(int perSecond, int burst)
{
    if (perSecond <= 0)
        return;
    m_interval = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / perSecond;
    m_tolerance = m_interval * std::max(0, burst);
}

bool RateLimiter::allow(const std::string& address, Clock::time_point now)
{
    if (m_interval == Clock::duration::zero())
        return true;
    if (m_fullAgainAt.size() > trackedAddressesBeforeCleanup)
        forgetFullBuckets(now);
    const auto [it, added] = m_fullAgainAt.try_emplace(address, now);
    const Clock::time_point start = std::max(it->second, now);
    if (start - now > m_tolerance)
        return false;
    it->second = start + m_interval;
    return true;
}

void RateLimiter::forgetFullBuckets(Clock::time_point now)
{
    std::erase_if(m_fullAgainAt, [now](const auto& entry) { return entry.second <= now; });
}

} // namespace zelvar
