/*
 * Checks the questionnaire's personal data and collects the findings. Age is compared directly,
 * while weight, height and fat go through checkRange() with a constant row of bounds and text.
 * Only when those checks leave no finding and every value is present does validateInput() compare
 * the fat reading with an estimate from the other four, adding the shared implausibleFatIssue() if
 * they are too far apart.
 */
#include "validation.h"

#include "sex_code.h"

#include <cmath>
#include <cstdio>

namespace zelvar {

namespace {

struct RangeCheck
{
    InputField field;
    double lower;
    double upper;
    // In the fat text the second bound is followed by a literal percent sign, so "%2%" reads as
    // "80%".
    const char* text; // %1 and %2: the bounds
};

constexpr RangeCheck weightCheck{InputField::weight, 20.0, 300.0,
                                 ZELVAR_TEXT("zelvar::Message", "Wpisz wagę pomiędzy %1 a %2 kg.")};
constexpr RangeCheck heightCheck{InputField::height, 50.0, 250.0,
                                 ZELVAR_TEXT("zelvar::Message", "Wpisz wzrost pomiędzy %1 a %2 cm.")};
constexpr RangeCheck fatCheck{
    InputField::fat, 3.0, 80.0,
    ZELVAR_TEXT("zelvar::Message", "Wpisz poziom tkanki tłuszczowej pomiędzy %1 a %2%.")};

// Bounds are shown without decimals, 20.0 as "20"; a fractional bound would be shown rounded and
// no longer match the check.
std::string wholeNumber(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
}

// A value that is not a number fails neither comparison, so it passes.
void checkRange(const RangeCheck& check, std::optional<double> value, std::vector<ValidationIssue>& issues)
{
    // Both bounds are accepted: a weight of 20.0 or 300.0 gives no finding.
    if (!value || !(*value < check.lower || *value > check.upper))
        return;
    issues.emplace_back(check.field, Message(check.text, {Message::verbatim(wholeNumber(check.lower)),
                                                          Message::verbatim(wholeNumber(check.upper))}));
}

} // namespace

const ValidationIssue& implausibleFatIssue()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; validateInput() adds a copy.
    static const ValidationIssue issue{
        InputField::fat,
        Message(ZELVAR_TEXT("zelvar::Message", "Odczyt poziomu tk. tłuszczowej nie pasuje do wagi i wzrostu. "
                                               "Sprawdź pomiar lub pozostaw pole puste."))};
    return issue;
}

std::vector<ValidationIssue> validateInput(std::optional<std::int64_t> age,
                                           const std::optional<std::string>& sex,
                                           std::optional<double> weight, std::optional<double> height,
                                           std::optional<double> fat)
{
    std::vector<ValidationIssue> issues;
    if (age && (*age < youngestAge || *age > oldestAge))
        issues.emplace_back(InputField::age,
                            Message(ZELVAR_TEXT("zelvar::Message", "Wpisz wiek pomiędzy %1 a %2 lat."),
                                    {Message::verbatim(std::to_string(youngestAge)),
                                     Message::verbatim(std::to_string(oldestAge))}));
    checkRange(weightCheck, weight, issues);
    checkRange(heightCheck, height, issues);
    checkRange(fatCheck, fat, issues);

    // Returning on an earlier finding also keeps a zero height, already reported as below 50, out
    // of the division.
    if (!issues.empty() || !fat || !weight || !height || !age || !sex)
        return issues;
    const std::optional<char> code = normalizedSex(*sex);
    if (!code)
        return issues;

    // Deurenberg's adult estimate, evaluated in this order.
    const double metres = *height / 100.0;
    const double bmi = *weight / (metres * metres);
    const double male = *code == 'M' ? 1.0 : 0.0;
    // A man of 40 with 81 kg and 180 cm has a BMI of 25, so 30 + 9.2 - 10.8 - 5.4 gives 23; a
    // reading of 30 passes, and 36 is reported, being 13 away.
    const double expected = bmi * 1.2 + static_cast<double>(*age) * 0.23 - male * 10.8 - 5.4;
    const double difference = *fat - expected;
    if (std::abs(difference) > 12.0)
        issues.push_back(implausibleFatIssue());
    return issues;
}

} // namespace zelvar
