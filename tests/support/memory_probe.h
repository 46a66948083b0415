#pragma once

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>
#else
#include <fstream>
#include <string>
#endif

// The growth of this process's resident memory over a stretch of work. On Linux the kernel
// forgets the peak it has seen on start(), and growthKiB() compares the new peak with the size at
// start. Windows cannot forget its peak working set, so there a peak from before start() counts
// too: the probe may then report more than the work took, never less.
class MemoryProbe
{
public:
    MemoryProbe() { start(); }

    void start()
    {
#ifdef _WIN32
        m_startKiB = static_cast<long long>(counters().WorkingSetSize / 1024);
#else
        m_startKiB = field("VmRSS");
        std::ofstream("/proc/self/clear_refs") << "5";
#endif
    }

    [[nodiscard]] long long growthKiB() const
    {
#ifdef _WIN32
        return static_cast<long long>(counters().PeakWorkingSetSize / 1024) - m_startKiB;
#else
        return field("VmHWM") - m_startKiB;
#endif
    }

private:
#ifdef _WIN32
    static PROCESS_MEMORY_COUNTERS counters()
    {
        PROCESS_MEMORY_COUNTERS result{};
        result.cb = sizeof(result);
        GetProcessMemoryInfo(GetCurrentProcess(), &result, sizeof(result));
        return result;
    }
#else
    static long long field(const char* name)
    {
        std::ifstream status("/proc/self/status");
        std::string line;
        const std::string prefix = std::string(name) + ":";
        while (std::getline(status, line)) {
            if (line.rfind(prefix, 0) == 0)
                return std::stoll(line.substr(prefix.size()));
        }
        return -1;
    }
#endif

    long long m_startKiB = 0;
};
