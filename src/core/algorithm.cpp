#include "algorithm.h"

#include "habit.h"
#include "sex_code.h"

#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace zelvar {

namespace {

// The constants of one sex; the answer tables are the habits' own (habit.h).
struct SexTables
{
    double baseAgeFraction;
    double baseLifeYears;
    double bmiReference;
    double bmiCoefficient;
    double fatReference;
    double fatCoefficient;
    double bmiLimitForWeightKey;
    double fatLimitForWeightKey;
    CodeRow HabitInfo::*ageFraction;
    CodeRow HabitInfo::*lifeYears;
};

const SexTables manTables{
    -0.12, 9.2, 21.0, 0.075, 25.0, 0.02, 24.85, 999.0, &HabitInfo::manAgeFraction, &HabitInfo::manLifeYears};
const SexTables womanTables{
    -0.09, 6.7, 20.0, 0.35, 20.0, 0.05, 22.9, 32.0, &HabitInfo::womanAgeFraction, &HabitInfo::womanLifeYears};

// Turns the life years of the body adjustment into a share of the age.
constexpr double bodyFractionFactor = 0.52;
constexpr double bodyFractionDivisor = 40.0;

double entry(const CodeRow& table, std::int64_t code)
{
    if (code < 0 || code >= static_cast<std::int64_t>(table.size()))
        return 0.0;
    return table[static_cast<std::size_t>(code)].value_or(0.0);
}

struct BodyPair
{
    double lifeYears = 0.0;
    double ageFraction = 0.0;
};

BodyPair pairFromExcess(double excess, double coefficient)
{
    if (excess <= 0.0) // a NaN excess stays NaN
        excess = 0.0;
    const double p = excess * coefficient;
    return {-p, (bodyFractionFactor * p) / bodyFractionDivisor};
}

double bmiOf(double weight, double height)
{
    const double metres = height / 100.0;
    return weight / (metres * metres);
}

BodyPair weightPair(const SexTables& t, double height, double weight)
{
    if (weight == 0.0 || height == 0.0)
        return {};
    return pairFromExcess(bmiOf(weight, height) - t.bmiReference, t.bmiCoefficient);
}

BodyPair fatPair(const SexTables& t, std::optional<double> fat)
{
    if (!fat || *fat <= 0.0)
        return {};
    return pairFromExcess(*fat - t.fatReference, t.fatCoefficient);
}

bool weightBadForRec(const SexTables& t, std::optional<double> fat, double weight, double height)
{
    const bool bmiTest = weight > 0.0 && height > 0.0 && bmiOf(weight, height) > t.bmiLimitForWeightKey;
    const bool fatTest = fat && *fat > 0.0 && *fat > t.fatLimitForWeightKey;
    return bmiTest || fatTest;
}

std::vector<std::string> generateRecs(const SexTables& t, const ZelvarInput& in)
{
    // The other habits are decided first: whether six hours of sleep count depends on them.
    std::array<std::string_view, habitCount> others{};
    std::size_t otherCount = 0;
    for (const Habit habit : allHabits) {
        const HabitInfo& info = habitInfo(habit);
        if (habit != Habit::sleep && info.needsImprovement(answerOf(in, habit)))
            others[otherCount++] = info.key;
    }

    std::vector<std::string> keys;
    keys.reserve(practiceCount);
    if (weightBadForRec(t, in.fat, in.weight, in.height))
        keys.emplace_back(weightKey);
    // Short sleep counts against someone who gets everything else wrong only when it is very short.
    const std::int64_t sleep = answerOf(in, Habit::sleep);
    if (habitInfo(Habit::sleep).needsImprovement(sleep) || (sleep == 2 && otherCount < habitCount - 1))
        keys.emplace_back(habitInfo(Habit::sleep).key);
    for (std::size_t i = 0; i < otherCount; ++i)
        keys.emplace_back(others[i]);
    return keys;
}

// Passing through an integer makes halves round away from zero and turns -0.0 into 0.0. The
// range is checked before converting, since converting a double that no int64 holds is undefined.
double round1(double x)
{
    const double scaled = x * 10.0;
    constexpr double int64Bound = 9223372036854775808.0; // 2^63
    if (!(scaled >= -int64Bound && scaled < int64Bound))
        throw std::domain_error("cannot round a value that is not a finite number");
    auto whole = static_cast<std::int64_t>(scaled); // toward zero
    // Exact: below 2^52 the difference is representable, above it every double is whole.
    const double fraction = scaled - static_cast<double>(whole);
    if (fraction >= 0.5)
        ++whole;
    else if (fraction <= -0.5)
        --whole;
    return static_cast<double>(whole) / 10.0;
}

// The sex's tables; throws for a code that is neither "M" nor "K".
const SexTables& tablesFor(const std::string& sexText)
{
    const std::optional<char> sex = normalizedSex(sexText);
    if (!sex)
        throw std::invalid_argument("sex must be 'M' or 'K', got '" + sexText + "'");
    return *sex == 'M' ? manTables : womanTables;
}

// The body adjustment: the BMI pair, averaged with the body-fat pair when a reading is given.
BodyPair bodyAdjustment(const SexTables& t, const ZelvarInput& input)
{
    const BodyPair bmi = weightPair(t, input.height, input.weight);
    if (!input.fat)
        return bmi;
    const BodyPair fat = fatPair(t, input.fat);
    return input.weight > 0.0
               ? BodyPair{(bmi.lifeYears + fat.lifeYears) / 2.0, (bmi.ageFraction + fat.ageFraction) / 2.0}
               : fat;
}

} // namespace

ZelvarResult zelvarStrict(const ZelvarInput& input)
{
    const SexTables& t = tablesFor(input.sex);

    double f = 0.0;
    double y = 0.0;
    Contributions parts{.base = t.baseLifeYears};
    for (const Habit habit : allHabits) {
        const HabitInfo& info = habitInfo(habit);
        const std::int64_t code = answerOf(input, habit);
        f += entry(info.*t.ageFraction, code);
        parts.habits[indexOf(habit)] = entry(info.*t.lifeYears, code);
        y += parts.habits[indexOf(habit)];
    }
    const BodyPair body = bodyAdjustment(t, input);
    f += body.ageFraction;
    y += body.lifeYears;

    std::vector<std::string> recommendations = generateRecs(t, input);
    const auto practices = static_cast<std::int64_t>(practiceCount - recommendations.size());

    // A former smoker keeps the effect of having smoked; a current smoker is scored as a never-smoker.
    const HabitInfo& smoking = habitInfo(Habit::smoking);
    const std::int64_t potentialSmoking = input.smoking == formerSmokerCode ? formerSmokerCode : 1;
    const double fp = t.baseAgeFraction + entry(smoking.*t.ageFraction, potentialSmoking);
    const double yp = t.baseLifeYears + entry(smoking.*t.lifeYears, potentialSmoking);

    const auto age = static_cast<double>(input.age);
    const double addYears = round1(t.baseLifeYears + y);

    // The parts in tenths of a year, so that they add up without a rounding error of their own;
    // every one of them already has a single decimal.
    const auto tenths = [](double value) {
        return static_cast<std::int64_t>(value * 10.0 + (value < 0 ? -0.5 : 0.5));
    };
    std::int64_t counted = tenths(t.baseLifeYears);
    for (const double part : parts.habits)
        counted += tenths(part);
    parts.weight = static_cast<double>(tenths(addYears) - counted) / 10.0;

    return ZelvarResult(practices, round1(((t.baseAgeFraction + f) + 1.0) * age), round1(age * (fp + 1.0)),
                        addYears, round1(yp), std::move(recommendations), parts);
}

} // namespace zelvar
