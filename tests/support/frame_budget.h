#pragma once

#include <algorithm>
#include <ctime>
#include <functional>
#include <limits>

// The time one frame may take, for tests of work that must never hold the window up. Under the
// sanitizers every instruction costs several times as much, and how many times depends on the
// machine's memory more than its processor: measured 45 ms one day and 87 to 108 ms on another
// for the same flood test, at the same commit. The budget grows with it, and still stands far
// below what the faults it guards against cost (two seconds and more).
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int frameBudgetMs = 16 * 10;
#else
inline constexpr int frameBudgetMs = 16;
#endif

// What some work costs in processor time, every thread of the process counted, the best of a
// few runs: a busy neighbour on a shared machine stretches the clock on the wall, not this.
inline double processorMs(const std::function<void()>& work, int runs = 5)
{
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < runs; ++run) {
        const double start = now();
        work();
        best = std::min(best, now() - start);
    }
    return best;
}
