#pragma once

#include <algorithm>
#include <ctime>
#include <functional>
#include <limits>

#ifdef _WIN32
#include <windows.h>
#endif

// The time one frame may take, for tests of work that must never hold the window up. Under the
// sanitizers every instruction costs several times as much, and how many times depends on the
// machine's memory more than its processor: measured 45 ms one day and 87 to 108 ms on another
// for the same flood test, at the same commit. The budget grows with it, and still stands far
// below what the faults it guards against cost (two seconds and more).
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int frameBudgetMs = 16 * 10;
#elif defined(_WIN32)
// Under Wine, where the Windows build is tested here, every call into the system crosses to
// Wine's server process: sockets and windows cost several times what they cost on Windows
// (the thousand-connection case took 291 and 547 ms in two runs), as much as under the
// sanitizers.
inline const int frameBudgetMs = [] {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    const bool wine = ntdll && GetProcAddress(ntdll, "wine_get_version");
    return wine ? 16 * 10 : 16;
}();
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
