/*
 * Turns one visitor's visit into counts, adds counts together, checks that sums are plausible, and
 * converts them to flat rows and back. countsOf() gives a single visitor ones and zeros,
 * operator+= sums them, rowsOf() lists what is not zero, and addRow() adds such a row to a Counts
 * again. Keys count steps and answer codes from 1 while the arrays start at 0, so each conversion
 * shifts by one. addRow() judges one row at a time; how counts relate to each other is left to
 * inconsistency(), to be called when all the rows are in.
 */
#include "counts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace zelvar::stats {

namespace {

template <typename Array> void addEach(Array& into, const Array& from)
{
    for (std::size_t i = 0; i < into.size(); ++i)
        into[i] += from[i];
}

// The whole text must be one decimal integer: "", "3x", " 3" and "+3" give nothing, as does a
// number too large for int64. A minus sign is accepted, which negative bands need.
std::optional<std::int64_t> numberIn(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The position of a name, used as an index into the count array that runs parallel to the names.
template <std::size_t N>
std::optional<std::size_t> indexIn(const std::array<std::string_view, N>& names, std::string_view name)
{
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? std::nullopt
                                : std::optional(static_cast<std::size_t>(found - names.begin()));
}

std::optional<std::size_t> habitIndexOf(std::string_view key)
{
    for (const Habit habit : allHabits) {
        if (habitInfo(habit).key == key)
            return indexOf(habit);
    }
    return std::nullopt;
}

} // namespace

Counts& Counts::operator+=(const Counts& other)
{
    addEach(started, other.started);
    addEach(reached, other.reached);
    finished += other.finished;
    tookCode += other.tookCode;
    printed += other.printed;
    leftIdle += other.leftIdle;
    // A band not yet in the map starts at 0 when first indexed, so the two sides need not hold the
    // same bands.
    for (const auto& [band, count] : other.bands)
        bands[band] += count;
    for (std::size_t habit = 0; habit < habitCount; ++habit)
        addEach(answers[habit], other.answers[habit]);
    addEach(improvements, other.improvements);
    return *this;
}

// countsOf() enters a visitor under one language, so the sum over languages is the number of
// visitors. The std::int64_t{0} also sets the type of the sum; a plain 0 would add up in int.
std::int64_t Counts::visitors() const
{
    return std::accumulate(started.begin(), started.end(), std::int64_t{0});
}

// Reports the first contradiction found. The checks build on each other: steps are held against
// visitors, finished against the last step, and the details of a result against finished.
std::optional<std::string> Counts::inconsistency() const
{
    const std::int64_t all = visitors();
    for (std::size_t step = 0; step < stepCount; ++step) {
        // Reaching a step means having passed the one before, so the numbers may stay level or
        // fall but not rise. Step 1 is held against all visitors: with 3 started, a count of 4 for
        // step 1 is refused.
        const std::int64_t before = step == 0 ? all : reached[step - 1];
        if (reached[step] > before)
            return "Krok " + std::to_string(step + 1) + " osiągnęło więcej osób niż poprzedni.";
    }
    if (finished > reached.back())
        return "Ukończonych jest więcej niż osób, które doszły do wyniku.";
    if (tookCode > finished || printed > finished)
        return "Kodów lub wydruków jest więcej niż ukończonych.";
    if (leftIdle > all)
        return "Odejść bez zakończenia jest więcej niż osób.";
    // Each finished questionnaire falls in exactly one band, so the bands must add up to finished
    // exactly, not merely stay below it.
    std::int64_t banded = 0;
    for (const auto& [band, count] : bands) {
        if (band < lowestBand || band > highestBand)
            return "Przedział spoza zakresu: " + std::to_string(band) + ".";
        banded += count;
    }
    if (banded != finished)
        return "Przedziały wieku zdrowia nie sumują się do liczby ukończonych.";
    for (const Habit habit : allHabits) {
        const auto& codes = answers[indexOf(habit)];
        if (std::accumulate(codes.begin(), codes.end(), std::int64_t{0}) != finished)
            return "Odpowiedzi o „" + std::string(habitInfo(habit).key) +
                   "” nie sumują się do liczby ukończonych.";
        // Index highestCode is the first one off the habit's scale, as code c is kept at index c -
        // 1. With a highest code of 3, index 3 (code 4) must be 0.
        for (std::size_t code = static_cast<std::size_t>(habitInfo(habit).highestCode); code < answerCodes;
             ++code) {
            if (codes[code] != 0)
                return "Odpowiedź spoza skali o „" + std::string(habitInfo(habit).key) + "”.";
        }
    }
    // A visitor may get several improvements or none, so their sum says nothing; but one visitor
    // adds at most 1 to each, which bounds every count by finished.
    for (const std::int64_t count : improvements) {
        if (count > finished)
            return "Zaleceń jest więcej niż ukończonych.";
    }
    return std::nullopt;
}

// Rounds down, not towards zero: 44.5 against 45 is -0.5 and gives band -1, while 47.9 against 45
// gives 2. Band 0 thus covers from 0 up to, not including, 1 year, plus any difference that is not
// finite.
int bandOf(double healthAge, double age)
{
    const double years = std::floor(healthAge - age);
    if (!std::isfinite(years))
        return 0;
    // Clamped while still a double, because converting a value outside int's range is undefined
    // behaviour.
    return static_cast<int>(std::clamp(years, double{lowestBand}, double{highestBand}));
}

// Without a valid language the visit counts for nothing at all, since visitors() could not include
// it. An unfinished visit keeps its language, steps and idle mark. The counts of a result are set
// after every check on it has passed, so none is ever half entered.
Counts countsOf(const Visit& visit)
{
    Counts counts;
    if (!visit.language || *visit.language >= languageCount)
        return counts;
    counts.started[*visit.language] = 1;
    // Marks every step up to the furthest, not just that one, which keeps reached from rising
    // between steps. A furthestStep beyond stepCount is cut to it.
    for (std::size_t step = 0; step < std::min(visit.furthestStep, stepCount); ++step)
        counts.reached[step] = 1;
    counts.leftIdle = visit.leftIdle ? 1 : 0;
    // A result counts only with the last step reached; otherwise finished would exceed
    // reached.back() and inconsistency() would refuse the sums.
    if (!visit.result || visit.furthestStep < stepCount)
        return counts;
    // A questionnaire with an answer out of its scale would make sums that do not add up: it
    // counts as not finished. The stand never lets one through.
    for (const Habit habit : allHabits) {
        const std::int64_t code = visit.result->answers[indexOf(habit)];
        if (code < 1 || code > habitInfo(habit).highestCode)
            return counts;
    }
    counts.finished = 1;
    counts.tookCode = visit.tookCode ? 1 : 0;
    counts.printed = visit.printed ? 1 : 0;
    counts.bands[bandOf(visit.result->healthAge, visit.result->age)] = 1;
    for (const Habit habit : allHabits)
        counts.answers[indexOf(habit)][static_cast<std::size_t>(visit.result->answers[indexOf(habit)] - 1)] =
            1;
    // Set to 1 rather than added, so a key listed twice counts once and stays within finished.
    // Unknown keys are passed over.
    for (const std::string& key : visit.result->improvements) {
        if (const auto index = indexIn(practiceKeys(), key))
            counts.improvements[*index] = 1;
    }
    return counts;
}

std::vector<CountRow> rowsOf(const Counts& counts)
{
    std::vector<CountRow> rows;
    // Every row goes through here, so zeros are dropped in one place, and empty counts give no
    // rows.
    const auto add = [&rows](std::string_view metric, std::string key, std::int64_t value) {
        if (value != 0)
            rows.push_back({std::string(metric), std::move(key), value});
    };
    for (const Language language : allLanguages)
        add(metrics::started, std::string(codeOf(language)), counts.started[indexOf(language)]);
    for (std::size_t step = 0; step < stepCount; ++step)
        add(metrics::reached, std::to_string(step + 1), counts.reached[step]);
    add(metrics::finished, {}, counts.finished);
    add(metrics::tookCode, {}, counts.tookCode);
    add(metrics::printed, {}, counts.printed);
    add(metrics::leftIdle, {}, counts.leftIdle);
    for (const auto& [band, count] : counts.bands)
        add(metrics::band, std::to_string(band), count);
    for (const Habit habit : allHabits) {
        for (std::size_t code = 0; code < answerCodes; ++code) {
            // The key joins habit and code, so index 1 of the habit "sleep" becomes "sleep.2".
            add(metrics::answer, std::string(habitInfo(habit).key) + '.' + std::to_string(code + 1),
                counts.answers[indexOf(habit)][code]);
        }
    }
    for (std::size_t i = 0; i < practiceCount; ++i)
        add(metrics::improvement, std::string(practiceKeys()[i]), counts.improvements[i]);
    return rows;
}

// Adds to what is there rather than replacing it, so rows of several batches can be summed into
// one Counts. On false the counts are unchanged. The value itself is not checked: its bounds are
// the caller's to keep, as readBatch() does.
bool addRow(Counts& counts, std::string_view metric, std::string_view key, std::int64_t value)
{
    if (metric == metrics::started) {
        const auto language = languageOfCode(key);
        // The && keeps an unknown language from being dereferenced; the comma then yields true
        // whatever the new sum is.
        return language && (counts.started[indexOf(*language)] += value, true);
    }
    if (metric == metrics::reached) {
        const auto step = numberIn(key);
        if (!step || *step < 1 || *step > static_cast<std::int64_t>(stepCount))
            return false;
        counts.reached[static_cast<std::size_t>(*step - 1)] += value;
        return true;
    }
    if (metric == metrics::band) {
        const auto band = numberIn(key);
        // Checked before the cast to int below, which could otherwise change a large number into
        // another band.
        if (!band || *band < lowestBand || *band > highestBand)
            return false;
        counts.bands[static_cast<int>(*band)] += value;
        return true;
    }
    if (metric == metrics::answer) {
        // "sleep.2" splits into the habit "sleep" and code 2. Any code up to answerCodes is
        // accepted here, even for a habit with a shorter scale; inconsistency() finds those.
        const std::size_t dot = key.find('.');
        const auto habit = dot == std::string_view::npos ? std::nullopt : habitIndexOf(key.substr(0, dot));
        const auto code = habit ? numberIn(key.substr(dot + 1)) : std::nullopt;
        if (!code || *code < 1 || *code > static_cast<std::int64_t>(answerCodes))
            return false;
        counts.answers[*habit][static_cast<std::size_t>(*code - 1)] += value;
        return true;
    }
    if (metric == metrics::improvement) {
        const auto index = indexIn(practiceKeys(), key);
        return index && (counts.improvements[*index] += value, true);
    }
    // The metrics without a key differ just in which field they add to. An unknown metric leaves
    // the pointer null, and a key on one of these, as in "finished.x", is refused too.
    std::int64_t* single = metric == metrics::finished   ? &counts.finished
                           : metric == metrics::tookCode ? &counts.tookCode
                           : metric == metrics::printed  ? &counts.printed
                           : metric == metrics::leftIdle ? &counts.leftIdle
                                                         : nullptr;
    if (!single || !key.empty())
        return false;
    *single += value;
    return true;
}

} // namespace zelvar::stats
