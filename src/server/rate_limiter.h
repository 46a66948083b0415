#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <string>
#include <unordered_map>

namespace zelvar {

// A token bucket per client, `perSecond` requests a second sustained and up to `burst` more at
// once after a quiet spell (nginx's `limit_req rate=… burst=… nodelay`). Kept as the time at which
// each client's bucket will be full again (the generic cell rate algorithm), in whole clock ticks,
// so that a client keeping exactly to the rate is never refused by rounding. A refused request
// takes nothing. perSecond 0 allows everything.
//
// Every call costs the same however many clients there are: a client whose bucket is full again
// is forgotten (a full bucket is what a new client starts with), a few at a time, oldest first.
// At most `capacity` clients are tracked: past it, the one tracked longest is forgotten first,
// which gives it back at most one burst early.
class RateLimiter
{
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t defaultCapacity = 100000;

    RateLimiter(int perSecond, int burst, std::size_t capacity = defaultCapacity);

    [[nodiscard]] bool allow(const std::string& client, Clock::time_point now = Clock::now());
    [[nodiscard]] std::size_t tracked() const { return m_fullAgainAt.size(); }

private:
    void forgetFullBuckets(Clock::time_point now);
    void forgetOldest();

    Clock::duration m_interval{};  // one request's worth of time
    Clock::duration m_tolerance{}; // how far ahead of the clock the burst lets a client run
    std::size_t m_capacity;
    std::unordered_map<std::string, Clock::time_point> m_fullAgainAt;
    // Each tracked client once, roughly in the order their buckets fill: a client seen again
    // since it was queued goes to the back when it reaches the front.
    std::deque<std::pair<Clock::time_point, std::string>> m_queue;
};

} // namespace zelvar
