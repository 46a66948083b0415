#pragma once

#include "batch.h"
#include "counts.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>

namespace zelvar::stats {

// A stand's counts, in memory: each visitor added as they leave, summed per period (a quarter of
// an hour unless set otherwise, aligned to the clock), and released as batches when a period
// ends with at least minFinished finished in it; a period with fewer joins the next. Released
// batches wait in order until sent, at most maxWaiting of them: past that, the two oldest
// waiting are summed into one. Today's counts, for the staff, are kept apart and never leave.
// What a tally holds that has not left yet, and today's counts: what a stand keeps across a restart.
struct TallyState
{
    std::optional<std::int64_t> heldFrom; // the start of the first period held; none: nothing held
    Counts held;
    std::deque<Batch> waiting;
    Counts today;
    std::int64_t todayDay = -1; // the local day today's counts are of
};

class Tally
{
public:
    using Clock = std::chrono::system_clock;
    static constexpr std::chrono::seconds defaultPeriod{15 * 60};
    static constexpr std::size_t maxWaiting = 96;

    explicit Tally(std::chrono::seconds period = defaultPeriod);

    [[nodiscard]] std::chrono::seconds period() const { return m_period; }
    void add(const Visit& visit, Clock::time_point now);
    // Ends the periods that are over by `now`: what may leave joins the waiting batches. True when
    // a batch was released.
    bool advance(Clock::time_point now);

    [[nodiscard]] const std::deque<Batch>& waiting() const { return m_waiting; }
    // The first waiting batch was taken: it leaves the queue.
    void sent();
    // Today's counts, whether or not they have left, from local midnight.
    [[nodiscard]] const Counts& today() const { return m_today; }
    // Counts not yet released: fewer than minFinished, or the period still running.
    [[nodiscard]] const Counts& held() const { return m_held; }

    [[nodiscard]] TallyState state() const;
    // Takes back what an earlier run kept: its held counts join the period under way, its batches
    // wait before any released since, and today's counts stand if they are still today's.
    void restore(TallyState&& state, Clock::time_point now);

private:
    [[nodiscard]] std::int64_t periodEndAfter(std::int64_t second) const;
    void keepWaitingBounded();

    std::chrono::seconds m_period;
    Counts m_held;
    std::optional<std::int64_t> m_heldFrom;
    std::int64_t m_periodEnd = 0;
    std::deque<Batch> m_waiting;
    Counts m_today;
    std::int64_t m_todayDay = -1;
};

} // namespace zelvar::stats
