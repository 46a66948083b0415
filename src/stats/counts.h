#pragma once

#include "core/habit.h"
#include "core/language.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvar::stats {

// The steps a visitor counts: "O Tobie", one per habit, the result.
inline constexpr std::size_t stepCount = 1 + habitCount + 1;
// The answer codes a habit's counts keep, 1 to the highest of any habit.
inline constexpr std::size_t answerCodes = 4;
// A band is a whole number of years the age of health lies above (or, negative, below) the age:
// floor(health age - age), kept within these bounds so that a band never says more than
// "this far or further".
inline constexpr int lowestBand = -30;
inline constexpr int highestBand = 30;

// What one visitor did, known at their end and added to the counts then: never stored or sent
// as it is. Only a finished questionnaire gives a result's band, answers and improvements.
struct Visit
{
    struct Result
    {
        double healthAge = 0;
        double age = 0;
        std::array<std::int64_t, habitCount> answers{};
        std::vector<std::string> improvements; // practice keys
    };

    std::optional<std::size_t> language; // indexOf() the language started in
    std::size_t furthestStep = 0;        // 0 on the start screen, 1 to stepCount
    std::optional<Result> result;        // the questionnaire finished
    bool tookCode = false;
    bool printed = false;
    bool leftIdle = false;
};

// Sums over visitors, never less than five of them finished when they leave a stand.
struct Counts
{
    std::array<std::int64_t, languageCount> started{}; // by indexOf() the language
    std::array<std::int64_t, stepCount> reached{};     // reached[0] is step 1
    std::int64_t finished = 0;
    std::int64_t tookCode = 0;
    std::int64_t printed = 0;
    std::int64_t leftIdle = 0;
    std::map<int, std::int64_t> bands;
    std::array<std::array<std::int64_t, answerCodes>, habitCount> answers{};
    std::array<std::int64_t, practiceCount> improvements{};

    Counts& operator+=(const Counts& other);
    friend bool operator==(const Counts&, const Counts&) = default;

    [[nodiscard]] std::int64_t visitors() const;
    [[nodiscard]] bool empty() const { return visitors() == 0; }
    // What is wrong with these counts as one stand's sums could never be (a step reached by more
    // than started, bands that do not add up to those finished, …), in Polish; nothing when sound.
    [[nodiscard]] std::optional<std::string> inconsistency() const;
};

[[nodiscard]] int bandOf(double healthAge, double age);
[[nodiscard]] Counts countsOf(const Visit& visit);

// Each count as a row of the organiser's tables and of the CSV: a metric, a key within it (a
// language, a step, a band, "sleep.2", an improvement; empty for a single count) and the value.
struct CountRow
{
    std::string metric;
    std::string key;
    std::int64_t value = 0;
};
[[nodiscard]] std::vector<CountRow> rowsOf(const Counts& counts);
// The counts of rows read back; false for a row that is none of them.
[[nodiscard]] bool addRow(Counts& counts, std::string_view metric, std::string_view key, std::int64_t value);

namespace metrics {
inline constexpr std::string_view started = "started";
inline constexpr std::string_view reached = "reached";
inline constexpr std::string_view finished = "finished";
inline constexpr std::string_view tookCode = "code";
inline constexpr std::string_view printed = "printed";
inline constexpr std::string_view leftIdle = "idle";
inline constexpr std::string_view band = "band";
inline constexpr std::string_view answer = "answer";
inline constexpr std::string_view improvement = "improve";
} // namespace metrics

} // namespace zelvar::stats
