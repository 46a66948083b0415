#include "descriptor_limit.h"
#include "frame_budget.h"
#include "memory_probe.h"

#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

// Under Wine, where the Windows build is tested here, every call into the system crosses to
// Wine's server process: sockets and windows cost several times what they cost on Windows (the
// thousand-connection case took 291 and 547 ms in two runs), as much as under the sanitizers.
const int frameBudgetMs = [] {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    const bool wine = ntdll && GetProcAddress(ntdll, "wine_get_version");
    return wine ? 16 * 10 : 16;
}();

namespace {

PROCESS_MEMORY_COUNTERS counters()
{
    PROCESS_MEMORY_COUNTERS result{};
    result.cb = sizeof(result);
    GetProcessMemoryInfo(GetCurrentProcess(), &result, sizeof(result));
    return result;
}

} // namespace

void MemoryProbe::start()
{
    m_startKiB = static_cast<long long>(counters().WorkingSetSize / 1024);
}

long long MemoryProbe::growthKiB() const
{
    return static_cast<long long>(counters().PeakWorkingSetSize / 1024) - m_startKiB;
}

std::optional<unsigned long long> raiseDescriptorLimit()
{
    return std::nullopt;
}
