/*
 * Reads the processor clock of the whole process before and after each run and keeps the smallest
 * difference; with no runs, the largest double comes back.
 */
#include "frame_budget.h"

#include <algorithm>
#include <ctime>
#include <limits>

double processorMs(const std::function<void()>& work, int runs)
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
