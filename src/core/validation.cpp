#include "validation.h"

#include "sex_code.h"

#include <cmath>
#include <cstdio>

namespace zelvar {

namespace {

struct RangeCheck
{
    const char* field;
    double lower;
    double upper;
    const char* prefix;
    const char* suffix;
};

constexpr RangeCheck weightCheck{"weight", 20.0, 300.0, "Wpisz wagę pomiędzy ", " kg."};
constexpr RangeCheck heightCheck{"height", 50.0, 250.0, "Wpisz wzrost pomiędzy ", " cm."};
constexpr RangeCheck fatCheck{"fat", 3.0, 80.0, "Wpisz poziom tkanki tłuszczowej pomiędzy ", "%."};

std::string wholeNumber(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
}

// A value that is not a number fails neither comparison, so it passes.
void checkRange(const RangeCheck& check, std::optional<double> value, std::vector<ValidationIssue>& issues)
{
    if (!value || !(*value < check.lower || *value > check.upper))
        return;
    issues.emplace_back(check.field, check.prefix + wholeNumber(check.lower) + " a " +
                                         wholeNumber(check.upper) + check.suffix);
}

} // namespace

const ValidationIssue& implausibleFatIssue()
{
    static const ValidationIssue issue{"fat", "Odczyt poziomu tk. tłuszczowej nie pasuje do wagi i wzrostu. "
                                              "Sprawdź pomiar lub pozostaw pole puste."};
    return issue;
}

std::vector<ValidationIssue> validateInput(std::optional<std::int64_t> age,
                                           const std::optional<std::string>& sex,
                                           std::optional<double> weight, std::optional<double> height,
                                           std::optional<double> fat)
{
    std::vector<ValidationIssue> issues;
    if (age && (*age < 5 || *age > 120))
        issues.emplace_back("age", "Wpisz wiek pomiędzy 5 a 120 lat.");
    checkRange(weightCheck, weight, issues);
    checkRange(heightCheck, height, issues);
    checkRange(fatCheck, fat, issues);

    if (!issues.empty() || !fat || !weight || !height || !age || !sex)
        return issues;
    const std::optional<char> code = normalizedSex(*sex);
    if (!code)
        return issues;

    // Deurenberg's adult estimate, evaluated in this order.
    const double metres = *height / 100.0;
    const double bmi = *weight / (metres * metres);
    const double male = *code == 'M' ? 1.0 : 0.0;
    const double expected = bmi * 1.2 + static_cast<double>(*age) * 0.23 - male * 10.8 - 5.4;
    const double difference = *fat - expected;
    if (std::abs(difference) > 12.0)
        issues.push_back(implausibleFatIssue());
    return issues;
}

} // namespace zelvar
