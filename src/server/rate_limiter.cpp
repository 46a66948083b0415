/*
 * Decides whether a request fits its client's rate by comparing one stored time per client with
 * the clock. Each call first retires a few due queue entries, then finds or creates the client's
 * time, and moves it on only if the request is allowed. A client enters the map and the queue
 * together; one without a queue entry could never be forgotten.
 */
#include "rate_limiter.h"

#include <algorithm>

namespace zelvar {

namespace {
// Clients looked at per call: more than one, so that forgetting keeps ahead of new clients.
constexpr int lookedAtPerCall = 4;
} // namespace

RateLimiter::RateLimiter(int perSecond, int burst, std::size_t capacity)
    : m_capacity(std::max<std::size_t>(1, capacity))
{
    if (perSecond <= 0)
        return;
    m_interval = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / perSecond;
    m_tolerance = m_interval * std::max(0, burst);
}

bool RateLimiter::allow(const std::string& client, Clock::time_point now)
{
    if (m_interval == Clock::duration::zero())
        return true;
    forgetFullBuckets(now);
    auto it = m_fullAgainAt.find(client);
    if (it == m_fullAgainAt.end()) {
        if (m_fullAgainAt.size() >= m_capacity)
            forgetOldest();
        it = m_fullAgainAt.emplace(client, now).first;
        m_queue.emplace_back(now + m_interval, client);
    }
    const Clock::time_point start = std::max(it->second, now);
    // With 10 a second and a burst of 5, the interval is 100 ms and the tolerance 500 ms: of seven
    // simultaneous first requests, the sixth is exactly 500 ms ahead and passes, the seventh at
    // 600 ms is refused.
    if (start - now > m_tolerance)
        return false;
    it->second = start + m_interval;
    return true;
}

void RateLimiter::forgetFullBuckets(Clock::time_point now)
{
    for (int i = 0; i < lookedAtPerCall && !m_queue.empty() && m_queue.front().first <= now; ++i) {
        auto [queuedAt, client] = std::move(m_queue.front());
        m_queue.pop_front();
        const auto it = m_fullAgainAt.find(client);
        if (it == m_fullAgainAt.end())
            continue;
        if (it->second <= now)
            m_fullAgainAt.erase(it);
        else
            m_queue.emplace_back(it->second, std::move(client));
    }
}

void RateLimiter::forgetOldest()
{
    while (!m_queue.empty()) {
        const std::string client = std::move(m_queue.front().second);
        m_queue.pop_front();
        if (m_fullAgainAt.erase(client) > 0)
            return;
    }
}

} // namespace zelvar
