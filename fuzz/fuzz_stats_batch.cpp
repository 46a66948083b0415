// A stand's batch as the service reads it from anyone: never a crash, and whatever it takes is
// sound (its sums add up, five finished or more) and reads back the same from its own writing.
#include "stats/batch.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string body(reinterpret_cast<const char*>(data), size);
    const zelvar::stats::BatchReading read = zelvar::stats::readBatch(body, 4102444800);
    if (!read.batch)
        return 0;
    if (read.batch->counts.inconsistency() || read.batch->counts.finished < zelvar::stats::minFinished)
        std::abort();
    const zelvar::stats::BatchReading again =
        zelvar::stats::readBatch(zelvar::stats::batchJson(*read.batch), 4102444800);
    if (!again.batch || !(*again.batch == *read.batch))
        std::abort();
    return 0;
}
