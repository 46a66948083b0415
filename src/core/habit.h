#pragma once

#include "zelvar_input.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace zelvar {

// The six everyday habits, in the order of the questionnaire, the request and the tables.
// Adding one means adding it here and to the catalogue in habit.cpp; everything that lists
// habits iterates allHabits, and every array indexed by a habit is sized by habitCount.
enum class Habit
{
    sleep,
    exercise,
    smoking,
    alcohol,
    breakfast,
    snacking,
};

inline constexpr std::size_t habitCount = 6;
inline constexpr std::array<Habit, habitCount> allHabits{Habit::sleep,   Habit::exercise,  Habit::smoking,
                                                         Habit::alcohol, Habit::breakfast, Habit::snacking};

// The practices scored: a healthy body weight, then one per habit.
inline constexpr std::size_t practiceCount = habitCount + 1;
inline constexpr std::string_view weightKey = "weight";

[[nodiscard]] constexpr std::size_t indexOf(Habit habit)
{
    return static_cast<std::size_t>(habit);
}

// One table row: the value per answer code, indexed by code; a code without one counts as 0.
using CodeRow = std::array<std::optional<double>, 5>;

struct HabitInfo
{
    std::string_view key; // in the request, in the tables and as the recommendation key
    std::int64_t highestCode;
    // Share of the age added and years of life taken away, per answer code, for a man and
    // for a woman.
    CodeRow manAgeFraction;
    CodeRow womanAgeFraction;
    CodeRow manLifeYears;
    CodeRow womanLifeYears;
    // The answers that make it a practice to improve, from one code to another, both included
    // (out-of-scale codes count by where they fall). Sleep's rule also depends on the others.
    std::int64_t improveFrom;
    std::int64_t improveTo;

    [[nodiscard]] constexpr bool needsImprovement(std::int64_t code) const
    {
        return code >= improveFrom && code <= improveTo;
    }
};

[[nodiscard]] const HabitInfo& habitInfo(Habit habit);

// The smoking answer of someone who gave it up: they keep the effect of having smoked, and an
// answer field takes "x" for it.
inline constexpr std::int64_t formerSmokerCode = 2;

// The questionnaire's field holding a habit's answer code: input.*answerField(habit).
[[nodiscard]] std::int64_t ZelvarInput::*answerField(Habit habit);

[[nodiscard]] inline std::int64_t answerOf(const ZelvarInput& input, Habit habit)
{
    return input.*answerField(habit);
}

// The seven recommendation keys in their canonical order: weight, then the habits.
[[nodiscard]] const std::array<std::string_view, practiceCount>& practiceKeys();

} // namespace zelvar
