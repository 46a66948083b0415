#pragma once

#include <QString>

namespace zelvar {

// The walk-up flow's looks over the theme's: larger than the window's touch targets, for a
// visitor who reads and taps from a step away; the chosen answer in the theme's own colour.
[[nodiscard]] QString standSheet();

// The flow's smallest button height, at the current factor.
[[nodiscard]] int standTarget();

} // namespace zelvar
