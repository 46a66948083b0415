#include "rate_limiter.h"

namespace zelvar {

namespace {
constexpr auto window = std::chrono::seconds(1);
// Past this many tracked addresses, those idle for a whole window are dropped.
constexpr std::size_t trackedAddressesBeforeCleanup = 1024;
} // namespace

bool RateLimiter::allow(const std::string& address, Clock::time_point now)
{
    if (m_perSecond <= 0)
        return true;
    const std::lock_guard lock(m_mutex);
    if (m_recent.size() > trackedAddressesBeforeCleanup)
        forgetIdleClients(now);
    auto& times = m_recent[address];
    while (!times.empty() && now - times.front() >= window)
        times.pop_front();
    if (times.size() >= static_cast<std::size_t>(m_perSecond))
        return false;
    times.push_back(now);
    return true;
}

void RateLimiter::forgetIdleClients(Clock::time_point now)
{
    std::erase_if(m_recent, [&](const auto& entry) {
        return entry.second.empty() || now - entry.second.back() >= window;
    });
}

} // namespace zelvar
