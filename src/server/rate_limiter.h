#pragma once

#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace zelvar {

// At most `perSecond` requests per client address in any window of one second; 0 allows all.
// Safe to call from the server's worker threads.
class RateLimiter
{
public:
    using Clock = std::chrono::steady_clock;

    explicit RateLimiter(int perSecond) : m_perSecond(perSecond) {}

    [[nodiscard]] bool allow(const std::string& address, Clock::time_point now = Clock::now());

private:
    void forgetIdleClients(Clock::time_point now);

    int m_perSecond;
    std::mutex m_mutex;
    std::unordered_map<std::string, std::deque<Clock::time_point>> m_recent;
};

} // namespace zelvar
