/*
 * Sums visits into periods aligned to the clock and queues the sums as batches. add first has
 * advance close a period that is over, then puts the visit into both the held counts and today's.
 * advance appends to the queue and sent drops its front. No timer runs here: a period ends only
 * inside these calls.
 */
#include "tally.h"

#include "clock.h"

#include <algorithm>

namespace zelvar::stats {

namespace {

std::int64_t secondsOf(Tally::Clock::time_point time)
{
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

// Which local day a second falls on, as a number that changes at local midnight.
std::int64_t localDay(std::int64_t second)
{
    const std::tm local = localTimeOf(second);
    // tm_yday runs from 0 to 365, so the factor 1000 keeps years apart: 31 December 2024 gives
    // 2024365, the next day 2025000.
    return (local.tm_year + 1900) * 1000LL + local.tm_yday;
}

} // namespace

// At least one second, since the period is used as a divisor.
Tally::Tally(std::chrono::seconds period) : m_period(std::max(period, std::chrono::seconds(1)))
{}

std::int64_t Tally::periodEndAfter(std::int64_t second) const
{
    const std::int64_t length = m_period.count();
    // A second on a boundary belongs to the period it opens: with a length of 900, 1799 gives 1800
    // but 1800 gives 2700.
    return (second / length + 1) * length;
}

void Tally::add(const Visit& visit, Clock::time_point now)
{
    advance(now);
    const Counts counts = countsOf(visit);
    if (counts.empty())
        return;
    const std::int64_t second = secondsOf(now);
    if (!m_heldFrom)
        m_heldFrom = second - second % m_period.count();
    m_held += counts;
    // advance returns early while a period runs, so a midnight inside a long period is caught
    // here.
    if (localDay(second) != m_todayDay) {
        m_today = {};
        m_todayDay = localDay(second);
    }
    m_today += counts;
}

bool Tally::advance(Clock::time_point now)
{
    const std::int64_t second = secondsOf(now);
    if (m_periodEnd == 0)
        m_periodEnd = periodEndAfter(second);
    if (second < m_periodEnd)
        return false;
    bool released = false;
    if (m_heldFrom && m_held.finished >= minFinished) {
        // Needs the old m_periodEnd, so it comes before the move to the next period; m_heldFrom
        // may lie several periods back.
        m_waiting.push_back({newBatchId(), *m_heldFrom, m_periodEnd, m_held});
        m_held = {};
        m_heldFrom.reset();
        keepWaitingBounded();
        released = true;
    }
    m_periodEnd = periodEndAfter(second);
    if (localDay(second) != m_todayDay && m_todayDay != -1) {
        m_today = {};
        m_todayDay = localDay(second);
    }
    return released;
}

// Bounded: the oldest two that have not left yet become one (the first may be on its way).
void Tally::keepWaitingBounded()
{
    while (m_waiting.size() > maxWaiting) {
        Batch& older = m_waiting[1];
        const Batch& newer = m_waiting[2];
        older.to = newer.to;
        older.counts += newer.counts;
        // The sum matches neither batch it came from, so it takes a new id.
        older.id = newBatchId();
        m_waiting.erase(m_waiting.begin() + 2);
    }
}

TallyState Tally::state() const
{
    return {m_heldFrom, m_held, m_waiting, m_today, m_todayDay};
}

void Tally::restore(TallyState&& state, Clock::time_point now)
{
    const std::int64_t second = secondsOf(now);
    if (state.heldFrom && !state.held.empty()) {
        m_heldFrom = m_heldFrom ? std::min(*m_heldFrom, *state.heldFrom) : *state.heldFrom;
        m_held += state.held;
    }
    // Pushed last to first to keep the order: A, B restored before a waiting C give A, B, C.
    for (auto batch = state.waiting.rbegin(); batch != state.waiting.rend(); ++batch)
        m_waiting.push_front(std::move(*batch));
    keepWaitingBounded();
    if (state.todayDay == localDay(second)) {
        m_today += state.today;
        m_todayDay = state.todayDay;
    }
}

void Tally::sent()
{
    if (!m_waiting.empty())
        m_waiting.pop_front();
}

} // namespace zelvar::stats
