#pragma once

#include "counts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelvar::stats {

// Counts leave a stand only as sums of at least this many finished questionnaires.
inline constexpr std::int64_t minFinished = 5;
// No count of one batch is larger: a stand does not see a hundred thousand visitors.
inline constexpr std::int64_t maxCount = 100000;
// Nor does one batch span more than a month (quiet periods join the next, but not forever).
inline constexpr std::int64_t maxSpanSeconds = 31LL * 24 * 3600;
// A batch's id: what makes one sent twice count once.
inline constexpr std::size_t minIdLength = 16;
inline constexpr std::size_t maxIdLength = 64;

// One stand's counts over a span of time, as they travel: `from` and `to` in seconds since
// 1970 (UTC), the counts over the visitors who left in between.
struct Batch
{
    std::string id;
    std::int64_t from = 0;
    std::int64_t to = 0;
    Counts counts;

    friend bool operator==(const Batch&, const Batch&) = default;
};

// The body of POST /api/stats:
// {"batch":"…","from":…,"to":…,"counts":{"started.pl":3,"reached.1":3,…,"finished":5,…}}.
[[nodiscard]] std::string batchJson(const Batch& batch);

struct BatchReading
{
    std::optional<Batch> batch;
    std::string error; // in Polish, for the 400 reply, when there is no batch
};
// A batch from outside, whole and sound, or why not: every limit above, every key known, every
// count whole and within bounds, the sums consistent, `to` no later than `latest`.
[[nodiscard]] BatchReading readBatch(std::string_view body, std::int64_t latest);

// A new id, 32 hexadecimal digits from the system's random source.
[[nodiscard]] std::string newBatchId();

} // namespace zelvar::stats
