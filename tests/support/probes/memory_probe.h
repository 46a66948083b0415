#pragma once

// The growth of this process's resident memory over a stretch of work. On Linux the kernel
// forgets the peak it has seen on start(), and growthKiB() compares the new peak with the size at
// start. Windows cannot forget its peak working set, so there a peak from before start() counts
// too: the probe may then report more than the work took, never less.
class MemoryProbe
{
public:
    MemoryProbe() { start(); }

    void start();
    [[nodiscard]] long long growthKiB() const;

private:
    long long m_startKiB = 0;
};

#ifndef _WIN32
// A figure of a process's /proc status, in kibibytes for the sizes ("VmHWM", "VmRSS"); -1 when it
// is not there. Linux alone.
[[nodiscard]] long long processStatusField(long long pid, const char* name);
#endif
