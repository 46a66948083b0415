#pragma once

#include "core/habit.h"
#include "core/validation_issue.h"

#include <array>
#include <cstddef>
#include <optional>
#include <QString>

namespace zelvar {

// The text fields of the questionnaire: name, age, weight, height, body fat, the sex letter, then
// one answer field per habit, in habit order, reached through answerFieldOf(): a habit has one
// name, its Habit's.
enum class FormField
{
    name,
    age,
    weight,
    height,
    fat,
    sex,
    firstAnswer,
};

inline constexpr std::size_t personalFieldCount = 5;
inline constexpr std::size_t formFieldCount = personalFieldCount + 1 + habitCount;

inline constexpr std::array<FormField, personalFieldCount> personalFields{
    FormField::name, FormField::age, FormField::weight, FormField::height, FormField::fat};

[[nodiscard]] constexpr std::size_t indexOf(FormField field)
{
    return static_cast<std::size_t>(field);
}

[[nodiscard]] constexpr FormField answerFieldOf(Habit habit)
{
    return static_cast<FormField>(indexOf(FormField::firstAnswer) + indexOf(habit));
}
static_assert(indexOf(answerFieldOf(allHabits.back())) + 1 == formFieldCount, "one answer field per habit");

// The field a finding about an input marks.
[[nodiscard]] constexpr FormField fieldOf(InputField input)
{
    switch (input) {
    case InputField::age:
        return FormField::age;
    case InputField::weight:
        return FormField::weight;
    case InputField::height:
        return FormField::height;
    case InputField::fat:
        return FormField::fat;
    }
    return FormField::age;
}

// The personal values as numbers, each absent until its field holds one.
struct PersonalValues
{
    std::optional<qint64> age;
    std::optional<double> weight;
    std::optional<double> height;
    std::optional<double> fat;
};

// How a personal field is asked for: icon, label, object name, unit, what may be typed. The
// label and the unit are source texts, translated with fieldText().
struct PersonalFieldInfo
{
    QStringView icon;
    const char* label;
    QStringView objectName;
    const char* unit; // none when null; see unitText()
    bool numeric;
    bool decimal;
    bool required;
};

[[nodiscard]] const PersonalFieldInfo& personalFieldInfo(FormField field);
// A label or unit of the form's fields in the language on screen.
[[nodiscard]] QString fieldText(const char* source);
// The unit after a field, in the language on screen and, for the age, in the form that agrees
// with the age given ("1 rok", "22 lata", "25 lat"; no age takes the form of five). Empty for a
// field without a unit.
[[nodiscard]] QString unitText(FormField field, std::optional<qint64> age);
// The age's unit for a count: "rok", "lata", "lat"; "year", "years"; "рік", "роки", "років".
[[nodiscard]] QString yearsUnit(qint64 count);

// Enter moves along this chain: the personal fields, then the answer fields; the sex field
// is not in it.
[[nodiscard]] constexpr std::array<FormField, personalFieldCount + habitCount> focusChain()
{
    std::array<FormField, personalFieldCount + habitCount> chain{};
    for (std::size_t i = 0; i < personalFieldCount; ++i)
        chain[i] = personalFields[i];
    for (const Habit habit : allHabits)
        chain[personalFieldCount + indexOf(habit)] = answerFieldOf(habit);
    return chain;
}

} // namespace zelvar
