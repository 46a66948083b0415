#pragma once

#include "stats_catalogue.h"
#include "store/stats_store.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelvar::statsPage {

// The login form, with a line saying why the last try failed, if it did: `problem` is a text
// of the page's catalogue (its Polish source), put in the page's language here.
[[nodiscard]] std::string loginPage(Language language, std::string_view problem);

// The longest range of days one page or CSV spans: an event, not a season.
inline constexpr int maxDays = 31;

// The days an organiser asked for: local days, the service's time, from the first second of
// `from` to before `end`.
struct Range
{
    std::string from; // YYYY-MM-DD
    std::string to;
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::vector<std::string> days;
    bool clipped = false; // asked for more than maxDays
};
// The range from one day to another (either order), or nothing when either is not a day.
[[nodiscard]] std::optional<Range> rangeOf(std::string_view from, std::string_view to);

// How the stands' table is ordered: by a column, and which way.
enum class StandOrder
{
    name,
    visitors,
    finished,
    tookCode,
};
[[nodiscard]] std::optional<StandOrder> standOrderOf(std::string_view text);

struct Choice
{
    Range range;
    std::string stand; // empty for all
    StandOrder order = StandOrder::visitors;
    bool descending = true;
};

// A stand's health now, from its last heartbeat: what the page marks it with.
enum class Health
{
    up,
    fault,   // it beats, and says what is wrong
    silent,  // no beat for longer than the service's setting
    never,   // never beat
    revoked, // its token revoked
};
struct Watch
{
    std::int64_t now = 0;
    std::int64_t silentAfter = 15 * 60; // seconds
};
[[nodiscard]] Health healthOf(const StandRecord& stand, Watch watch);

// The range's sums as the store adds them up: each hour's of the stand chosen (or of all), and
// each stand's over the whole range.
struct RangeSums
{
    std::vector<StoredCount> byHour;
    std::vector<StoredCount> byStand;
};

// The range's sums of one stand or all, as charts (SVG for the eye, each with its table for a
// screen reader and for paper), day by day, the stands side by side with a link to each one's
// own page, and each stand's health now.
[[nodiscard]] std::string eventPage(Language language, const Choice& choice, const RangeSums& sums,
                                    const std::vector<StandRecord>& stands, Watch watch);

// Each stand's health as JSON, for a monitoring tool.
[[nodiscard]] std::string standsJson(const std::vector<StandRecord>& stands, Watch watch);

// The rows as CSV: day,hour,stand,metric,key,value, the day and hour in the service's local time.
[[nodiscard]] std::string csv(const std::vector<StoredCount>& rows);
// One row of it, after those before.
void appendCsvRow(std::string& text, const StoredCount& row);

// The first second of a local day given as YYYY-MM-DD, and of the next; nothing for another text.
[[nodiscard]] std::optional<std::pair<std::int64_t, std::int64_t>> dayBounds(std::string_view day);
[[nodiscard]] std::string dayOf(std::int64_t second);

// The page's one stylesheet, which the service serves itself.
[[nodiscard]] std::string_view styleSheet();

// An address within the service: a path and its query, each value encoded.
[[nodiscard]] std::string link(std::string_view path,
                               const std::vector<std::pair<std::string_view, std::string_view>>& query);

} // namespace zelvar::statsPage
