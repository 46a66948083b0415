#include "algorithm.h"

#include "sex_code.h"

#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace zelvar {

namespace {

// Indexed by answer code; a code without an entry counts as nothing.
using CodeTable = std::array<std::optional<double>, 5>;

enum Habit
{
    sleep,
    exercise,
    smoking,
    alcohol,
    breakfast,
    snacking,
    habitCount
};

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
    std::array<CodeTable, habitCount> ageFraction;
    std::array<CodeTable, habitCount> lifeYears;
};

constexpr std::nullopt_t none = std::nullopt;

const SexTables manTables{
    -0.12,
    9.2,
    21.0,
    0.075,
    25.0,
    0.02,
    24.85,
    999.0,
    {{
        {none, 0.04, 0.04, 0.0, 0.0075},
        {none, 0.0, 0.0225, 0.0325, none},
        {none, 0.0, 0.025, 0.0375, 0.0775},
        {none, 0.0, 0.0025, 0.0075, 0.07},
        {none, 0.0, 0.0275, 0.0075, none},
        {none, 0.0125, 0.0025, 0.0, none},
    }},
    {{
        {none, -3.1, -3.1, 0.0, -0.7},
        {none, 0.0, -1.8, -2.6, none},
        {none, 0.0, -1.9, -2.9, -5.8},
        {none, 0.0, -0.2, -0.6, -5.4},
        {none, 0.0, -2.1, -0.7, none},
        {none, -1.0, -0.2, 0.0, none},
    }},
};

const SexTables womanTables{
    -0.09,
    6.7,
    20.0,
    0.35,
    20.0,
    0.05,
    22.9,
    32.0,
    {{
        {none, 0.0325, 0.0325, 0.0, 0.0075},
        {none, 0.0, 0.02, 0.0475, none},
        {none, 0.0, 0.015, 0.0275, 0.04},
        {none, 0.0, 0.0025, 0.0175, 0.025},
        {none, 0.0, 0.0275, 0.005, none},
        {none, 0.01, 0.0075, 0.0, none},
    }},
    {{
        {none, -2.5, -2.5, 0.0, -0.7},
        {none, 0.0, -1.6, -3.7, none},
        {none, 0.0, -1.1, -2.1, -3.1},
        {none, 0.0, -0.2, -1.4, -1.9},
        {none, 0.0, -2.1, -0.5, none},
        {none, -0.8, -0.6, 0.0, none},
    }},
};

// Turns the life years of the body adjustment into a share of the age.
constexpr double bodyFractionFactor = 0.52;
constexpr double bodyFractionDivisor = 40.0;

double entry(const CodeTable& table, std::int64_t code)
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
    std::array<const char*, 5> others{};
    std::size_t otherCount = 0;
    if (in.exercise >= 2)
        others[otherCount++] = "exercise";
    if (in.smoking >= 3)
        others[otherCount++] = "smoking";
    if (in.alcohol >= 2)
        others[otherCount++] = "alcohol";
    if (in.breakfast >= 2)
        others[otherCount++] = "breakfast";
    if (in.snacking <= 2)
        others[otherCount++] = "snacking";

    std::vector<std::string> keys;
    keys.reserve(otherCount + 2);
    if (weightBadForRec(t, in.fat, in.weight, in.height))
        keys.emplace_back("weight");
    // Short sleep counts against someone who gets everything else wrong only when it is very short.
    if (in.sleep == 1 || (in.sleep == 2 && otherCount < others.size()))
        keys.emplace_back("sleep");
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

} // namespace

ZelvarResult zelvarStrict(const ZelvarInput& input)
{
    const std::optional<char> sex = normalizedSex(input.sex);
    if (!sex)
        throw std::invalid_argument("sex must be 'M' or 'K', got '" + input.sex + "'");
    const SexTables& t = *sex == 'M' ? manTables : womanTables;

    const std::array<std::int64_t, habitCount> codes{input.sleep,   input.exercise,  input.smoking,
                                                     input.alcohol, input.breakfast, input.snacking};
    double f = 0.0;
    double y = 0.0;
    for (int habit = 0; habit < habitCount; ++habit) {
        f += entry(t.ageFraction[habit], codes[habit]);
        y += entry(t.lifeYears[habit], codes[habit]);
    }

    const BodyPair bmi = weightPair(t, input.height, input.weight);
    BodyPair body = bmi;
    if (input.fat) {
        const BodyPair fat = fatPair(t, input.fat);
        body = input.weight > 0.0 ? BodyPair{(bmi.lifeYears + fat.lifeYears) / 2.0,
                                             (bmi.ageFraction + fat.ageFraction) / 2.0}
                                  : fat;
    }
    f += body.ageFraction;
    y += body.lifeYears;

    std::vector<std::string> recommendations = generateRecs(t, input);
    const auto practices = static_cast<std::int64_t>(7 - recommendations.size());

    // A former smoker keeps the effect of having smoked; a current smoker is scored as a never-smoker.
    const std::int64_t potentialSmoking = input.smoking == 2 ? 2 : 1;
    const double fp = t.baseAgeFraction + entry(t.ageFraction[smoking], potentialSmoking);
    const double yp = t.baseLifeYears + entry(t.lifeYears[smoking], potentialSmoking);

    const auto age = static_cast<double>(input.age);
    return ZelvarResult(practices, round1(((t.baseAgeFraction + f) + 1.0) * age), round1(age * (fp + 1.0)),
                        round1(t.baseLifeYears + y), round1(yp), std::move(recommendations));
}

} // namespace zelvar
