#pragma once

#include "zelvar_input.h"
#include "zelvar_result.h"

namespace zelvar {

// Scores one complete questionnaire. Throws std::invalid_argument for a sex code other than
// "M" or "K" (in either case) and std::domain_error when a value that is not finite would
// have to be rounded (inputs that validation rejects).
[[nodiscard]] ZelvarResult zelvarStrict(const ZelvarInput& input);

} // namespace zelvar
