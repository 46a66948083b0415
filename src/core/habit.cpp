/*
 * Holds the scoring data of the habits and the lookups that reach it. A Habit's position in the
 * enum picks its catalogue row, while answerField maps the same value to the questionnaire's
 * field, so scoring can loop over allHabits without naming a habit.
 */
#include "habit.h"

namespace zelvar {

namespace {

constexpr std::nullopt_t none = std::nullopt;
// Open ends for the improvement range, so codes off the scale still fall on one side.
constexpr std::int64_t anyLower = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t anyHigher = std::numeric_limits<std::int64_t>::max();

// Rows must keep the enum's order, since they are found by index. Slot 0 is empty as codes start
// at 1: a man's sleep code 1 adds 0.04 of his age and takes 3.1 years.
const std::array<HabitInfo, habitCount> catalogue{{
    {"sleep",
     4,
     {none, 0.04, 0.04, 0.0, 0.0075},
     {none, 0.0325, 0.0325, 0.0, 0.0075},
     {none, -3.1, -3.1, 0.0, -0.7},
     {none, -2.5, -2.5, 0.0, -0.7},
     1,
     1},
    {"exercise",
     3,
     {none, 0.0, 0.0225, 0.0325, none},
     {none, 0.0, 0.02, 0.0475, none},
     {none, 0.0, -1.8, -2.6, none},
     {none, 0.0, -1.6, -3.7, none},
     2,
     anyHigher},
    {"smoking",
     4,
     {none, 0.0, 0.025, 0.0375, 0.0775},
     {none, 0.0, 0.015, 0.0275, 0.04},
     {none, 0.0, -1.9, -2.9, -5.8},
     {none, 0.0, -1.1, -2.1, -3.1},
     // Having given up is not a practice to improve, though it still costs years.
     3,
     anyHigher},
    {"alcohol",
     4,
     {none, 0.0, 0.0025, 0.0075, 0.07},
     {none, 0.0, 0.0025, 0.0175, 0.025},
     {none, 0.0, -0.2, -0.6, -5.4},
     {none, 0.0, -0.2, -1.4, -1.9},
     2,
     anyHigher},
    {"breakfast",
     3,
     {none, 0.0, 0.0275, 0.0075, none},
     {none, 0.0, 0.0275, 0.005, none},
     {none, 0.0, -2.1, -0.7, none},
     {none, 0.0, -2.1, -0.5, none},
     2,
     anyHigher},
    {"snacking",
     3,
     {none, 0.0125, 0.0025, 0.0, none},
     {none, 0.01, 0.0075, 0.0, none},
     {none, -1.0, -0.2, 0.0, none},
     {none, -0.8, -0.6, 0.0, none},
     // The healthy answer is the highest code here.
     anyLower,
     2},
}};

} // namespace

const HabitInfo& habitInfo(Habit habit)
{
    return catalogue[indexOf(habit)];
}

std::int64_t ZelvarInput::*answerField(Habit habit)
{
    switch (habit) {
    case Habit::sleep:
        return &ZelvarInput::sleep;
    case Habit::exercise:
        return &ZelvarInput::exercise;
    case Habit::smoking:
        return &ZelvarInput::smoking;
    case Habit::alcohol:
        return &ZelvarInput::alcohol;
    case Habit::breakfast:
        return &ZelvarInput::breakfast;
    case Habit::snacking:
        return &ZelvarInput::snacking;
    }
    // Reached only by a value outside the enum.
    return &ZelvarInput::sleep;
}

const std::array<std::string_view, practiceCount>& practiceKeys()
{
    static const std::array<std::string_view, practiceCount> keys = [] {
        std::array<std::string_view, practiceCount> all{weightKey};
        // Weight holds slot 0, so each habit moves up one: smoking, index 2, lands in slot 3.
        for (const Habit habit : allHabits)
            all[1 + indexOf(habit)] = habitInfo(habit).key;
        return all;
    }();
    return keys;
}

} // namespace zelvar
