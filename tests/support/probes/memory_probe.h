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
