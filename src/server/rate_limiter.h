#pragma once

#include <chrono>
#include <string>
#include <unordered_map>

namespace zelvar {

// A token bucket per client address, `perSecond` requests a second sustained and up to `burst`
// more at once after a quiet spell (nginx's `limit_req rate=… burst=… nodelay`). Kept as the
// time at which each address's bucket will be full again (the generic cell rate algorithm), in
// whole clock ticks, so that a client keeping exactly to the rate is never refused by rounding.
// A refused request takes nothing. perSecond 0 allows everything.
class RateLimiter
{
public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(int perSecond, int burst);

    [[nodiscard]] bool allow(const std::string& address, Clock::time_point now = Clock::now());

private:
    void forgetFullBuckets(Clock::time_point now);

    Clock::duration m_interval{};  // one request's worth of time
    Clock::duration m_tolerance{}; // how far ahead of the clock the burst lets an address run
    std::unordered_map<std::string, Clock::time_point> m_fullAgainAt;
};

} // namespace zelvar
