#pragma once

#include "core/habit.h"
#include "core/zelvar_input.h"

#include <array>
#include <optional>
#include <QString>

namespace zelvar {

class HomeScreenState;

// A visitor's answers, to fill a form the way the tests, the screenshots and the benchmarks need.
struct SampleVisitor
{
    QString name = {};
    QString age = {};
    QString sex = {}; // "M" or "K"
    QString weight = {};
    QString height = {};
    QString fat = {}; // empty for none
    std::array<qint64, habitCount> codes = {};
};

// The man of fifty of the scoring's worked example: 90 kg, 180 cm, body fat 28.
[[nodiscard]] SampleVisitor manOfFifty();
// A woman of 42 with a few habits to improve, as the README's screenshots show her.
[[nodiscard]] SampleVisitor anna();

// The visitor's answers as the scoring takes them: decimals with a comma or a point, no fat
// reading when it is empty.
[[nodiscard]] ZelvarInput scoringInput(const SampleVisitor& visitor);

// Fills the form through the state, as the rows would report a visitor's typing and clicks.
void fill(HomeScreenState& state, const SampleVisitor& visitor);

} // namespace zelvar
