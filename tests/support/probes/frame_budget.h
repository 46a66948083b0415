#pragma once

#include <functional>

// The time one frame may take, for tests of work that must never hold the window up: 16 ms, and
// more where every instruction or system call costs several times as much (under the sanitizers,
// and under Wine, where the Windows build is tested here). Each platform's source says why.
extern const int frameBudgetMs;

// How many times faster a test may run a visitor's timers (typing rhythms, delays, spacing) when
// the pace is not what it tests: ten, and none where every step is slow, so that a check never
// races a shortened timer.
inline int visitorPaceSpeedUp()
{
    return frameBudgetMs > 16 ? 1 : 10;
}

// What some work costs in processor time, every thread of the process counted, the best of a
// few runs: a busy neighbour on a shared machine stretches the clock on the wall, not this.
double processorMs(const std::function<void()>& work, int runs = 5);
