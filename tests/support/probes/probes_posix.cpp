#include "descriptor_limit.h"
#include "frame_budget.h"
#include "memory_probe.h"

#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

// Under the sanitizers every instruction costs several times as much, and how many times depends
// on the machine's memory more than its processor: measured 45 ms one day and 87 to 108 ms on
// another for the same flood test, at the same commit. The budget grows with it, and still stands
// far below what the faults it guards against cost (two seconds and more).
#if defined(__SANITIZE_ADDRESS__)
const int frameBudgetMs = 16 * 10;
#else
const int frameBudgetMs = 16;
#endif

namespace {

long long statusField(const char* name)
{
    return processStatusField(getpid(), name);
}

} // namespace

long long processStatusField(long long pid, const char* name)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string prefix = std::string(name) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0)
            return std::stoll(line.substr(prefix.size()));
    }
    return -1;
}

void MemoryProbe::start()
{
    m_startKiB = statusField("VmRSS");
    std::ofstream("/proc/self/clear_refs") << "5";
}

long long MemoryProbe::growthKiB() const
{
    return statusField("VmHWM") - m_startKiB;
}

std::optional<unsigned long long> raiseDescriptorLimit()
{
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    getrlimit(RLIMIT_NOFILE, &files);
    return static_cast<unsigned long long>(files.rlim_cur);
}
