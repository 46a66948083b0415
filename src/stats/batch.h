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
// Nor does a period begin longer ago than that: a stand never holds its counts for longer.
inline constexpr std::int64_t maxAgeSeconds = maxSpanSeconds;
// One screen serves one visitor at a time, and a questionnaire takes longer than this: a batch
// counts at most one visitor for each such span of its period, and a few more whatever its length
// (a short period of a scripted stand).
inline constexpr std::int64_t minSecondsPerVisitor = 20;
inline constexpr std::int64_t visitorsInAnyBatch = 20;
[[nodiscard]] constexpr std::int64_t maxVisitors(std::int64_t spanSeconds)
{
    return visitorsInAnyBatch + spanSeconds / minSecondsPerVisitor;
}

// What the service lets one stand add, kept per stand in quarters of an hour (nothing finer).
// Periods never overlap, so the time a stand's new batches cover grows no faster than the clock:
// a quarter's worth each quarter, up to the oldest a period may be, an hour's worth for a new
// stand. And a stand sends a batch per period (a minute at the shortest) and its retries, which
// cost nothing: 15 new batches a quarter, up to a day's waiting queue and a few more at once.
namespace ledger {
inline constexpr std::int64_t quarterSeconds = 15 * 60;
inline constexpr std::int64_t maxSpanLeft = maxAgeSeconds;
inline constexpr std::int64_t firstSpanLeft = 3600;
inline constexpr std::int64_t batchesPerQuarter = 15;
inline constexpr std::int64_t maxBatchesLeft = 100;
} // namespace ledger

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
// count whole and within bounds, the sums consistent and no more visitors than its period allows,
// `to` no later than `latest` and `from` no earlier than `earliest` (by default a month before it).
[[nodiscard]] BatchReading readBatch(std::string_view body, std::int64_t latest,
                                     std::optional<std::int64_t> earliest = std::nullopt);

// A new id, 32 hexadecimal digits from the system's random source.
[[nodiscard]] std::string newBatchId();

} // namespace zelvar::stats
