#pragma once

#include <chrono>
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

namespace zelvar {

// Who may try the organiser's password now. Each client (an address, or an IPv6 /64, as the rate
// limiter counts them) has a few tries, then a pause that doubles with each round of wrong ones,
// so that a guesser slows only themselves. Across the instance, wrong tries are a token bucket
// too: once guessers from many addresses have spent it, only a client with no wrong try on record
// is let through, once, so that the organiser still gets in from elsewhere while the guessers get
// at most one try per address.
class LoginGuard
{
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int triesBeforePause = 5;
    static constexpr std::chrono::seconds firstPause{60};
    static constexpr std::chrono::seconds longestPause{std::chrono::hours(24)};
    // Wrong tries across the instance: this many a minute, sustained, and this many at once.
    static constexpr int instanceTriesPerMinute = 10;
    static constexpr int instanceBurst = 30;
    // Clients remembered; past it, the one not heard from longest is forgotten.
    static constexpr std::size_t capacity = 10000;

    // Whether `client` may try now; if not, how long until it may (at least a second).
    struct Verdict
    {
        bool allowed = true;
        std::chrono::seconds wait{0};
    };
    [[nodiscard]] Verdict mayTry(const std::string& client, Clock::time_point now = Clock::now());
    void wrong(const std::string& client, Clock::time_point now = Clock::now());
    void right(const std::string& client);

    [[nodiscard]] std::size_t tracked() const { return m_clients.size(); }

private:
    struct Client
    {
        int wrongInRound = 0;
        int rounds = 0; // pauses so far
        Clock::time_point pausedUntil{};
        Clock::time_point lastSeen{};
        std::list<std::string>::iterator age;
    };
    Client& entry(const std::string& client, Clock::time_point now);

    std::unordered_map<std::string, Client> m_clients;
    std::list<std::string> m_byAge; // the one heard from longest ago first
    // The instance's bucket, as the time it is full again (the generic cell rate algorithm).
    Clock::time_point m_fullAgainAt{};
};

} // namespace zelvar
