/*
 * Decides whether a client may try a password, from its own pause and from a bucket shared by all
 * clients. Callers ask mayTry() first, then report the outcome through wrong() or right();
 * mayTry() itself records nothing. The map and the age list describe the same clients and must
 * change together.
 */
#include "login_guard.h"

#include <algorithm>

namespace zelvar {

namespace {

// One minute over 10 tries: each wrong try takes 6 s to drain.
constexpr LoginGuard::Clock::duration instanceInterval =
    std::chrono::duration_cast<LoginGuard::Clock::duration>(std::chrono::minutes(1)) /
    LoginGuard::instanceTriesPerMinute;

std::chrono::seconds atLeastASecond(LoginGuard::Clock::duration left)
{
    return std::max(std::chrono::seconds(1), std::chrono::ceil<std::chrono::seconds>(left));
}

} // namespace

LoginGuard::Verdict LoginGuard::mayTry(const std::string& client, Clock::time_point now)
{
    const auto known = m_clients.find(client);
    if (known != m_clients.end() && now < known->second.pausedUntil)
        return {false, atLeastASecond(known->second.pausedUntil - now)};
    // The burst is worth 30 × 6 = 180 s. With the bucket full again in 186 s, a client on record
    // waits 6 s.
    const bool spent = std::max(m_fullAgainAt, now) - now > instanceInterval * instanceBurst;
    const bool onRecord =
        known != m_clients.end() && (known->second.wrongInRound > 0 || known->second.rounds > 0);
    if (spent && onRecord)
        return {false, atLeastASecond(std::max(m_fullAgainAt, now) - now - instanceInterval * instanceBurst)};
    return {};
}

void LoginGuard::wrong(const std::string& client, Clock::time_point now)
{
    m_fullAgainAt = std::max(m_fullAgainAt, now) + instanceInterval;
    Client& tries = entry(client, now);
    if (++tries.wrongInRound < triesBeforePause)
        return;
    tries.wrongInRound = 0;
    // Pauses run 60 s, 120 s, 240 s and so on; the twelfth would be 122880 s and is cut to 24
    // hours. Capping the shift at 20 keeps the product from overflowing.
    const auto pause =
        std::min<std::chrono::seconds>(longestPause, firstPause * (1LL << std::min(tries.rounds, 20)));
    ++tries.rounds;
    tries.pausedUntil = now + pause;
}

void LoginGuard::right(const std::string& client)
{
    const auto known = m_clients.find(client);
    if (known == m_clients.end())
        return;
    m_byAge.erase(known->second.age);
    m_clients.erase(known);
}

LoginGuard::Client& LoginGuard::entry(const std::string& client, Clock::time_point now)
{
    auto known = m_clients.find(client);
    if (known == m_clients.end()) {
        // A client paused longest ago and not heard from since goes first; forgetting one gives
        // it a fresh round of tries, which the instance's bucket still bounds.
        if (m_clients.size() >= capacity) {
            // The key is read from the list's front, so the map entry goes before the list node.
            m_clients.erase(m_byAge.front());
            m_byAge.pop_front();
        }
        known = m_clients.emplace(client, Client{}).first;
        known->second.age = m_byAge.insert(m_byAge.end(), client);
    } else {
        m_byAge.splice(m_byAge.end(), m_byAge, known->second.age);
    }
    known->second.lastSeen = now;
    return known->second;
}

} // namespace zelvar
