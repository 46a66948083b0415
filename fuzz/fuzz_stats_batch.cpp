// A stand's batch as the service reads it from anyone: never a crash, and whatever it takes is
// sound (its sums add up, five finished or more, no more visitors than its period allows, within
// the bounds of time asked for) and reads back the same from its own writing. The corpus's
// periods are of a day long past: the earliest is set before them so that the rest is explored.
#include "stats/batch.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string body(reinterpret_cast<const char*>(data), size);
    constexpr std::int64_t latest = 4102444800;
    constexpr std::int64_t earliest = 1000000000;
    const zelvar::stats::BatchReading read = zelvar::stats::readBatch(body, latest, earliest);
    if (!read.batch)
        return 0;
    const zelvar::stats::Batch& batch = *read.batch;
    if (batch.counts.inconsistency() || batch.counts.finished < zelvar::stats::minFinished ||
        batch.counts.visitors() > zelvar::stats::maxVisitors(batch.to - batch.from) ||
        batch.from < earliest || batch.to > latest)
        std::abort();
    const zelvar::stats::BatchReading again =
        zelvar::stats::readBatch(zelvar::stats::batchJson(*read.batch), latest, earliest);
    if (!again.batch || !(*again.batch == *read.batch))
        std::abort();
    return 0;
}
