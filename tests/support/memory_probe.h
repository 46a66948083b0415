#pragma once

#include <fstream>
#include <string>

// The growth of this process's resident memory over a stretch of work: the kernel forgets the
// peak it has seen on start(), and growthKiB() compares the new peak with the size at start.
class MemoryProbe
{
public:
    MemoryProbe() { start(); }

    void start()
    {
        m_startKiB = field("VmRSS");
        std::ofstream("/proc/self/clear_refs") << "5";
    }

    [[nodiscard]] long long growthKiB() const { return field("VmHWM") - m_startKiB; }

private:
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

    long long m_startKiB = 0;
};
