#pragma once

#include "habit.h"

#include <array>

namespace zelvar {

// What the years added or taken away (add_years) are made of: the best a person of that sex
// can have, and the years each factor takes away, zero or less: the body weight, then each
// habit. Shown to one decimal, the parts add up to add_years exactly: every habit's part is
// a table value of one decimal already, and the weight's is what is left over once those are
// counted, which is the weight's own effect rounded to within 0.05.
struct Contributions
{
    double base = 0.0;
    double weight = 0.0;
    std::array<double, habitCount> habits = {};

    friend bool operator==(const Contributions&, const Contributions&) = default;
};

} // namespace zelvar
