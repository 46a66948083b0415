#pragma once

#include "core/zelvar_input.h"
#include "protocol.h"

#include <string>

namespace zelvar {

// The compact JSON body of a computation request: eleven keys in the questionnaire's order,
// integers as digits, the three reals always with a fractional part, "fat" null when absent.
[[nodiscard]] std::string requestBody(const ZelvarInput& input);

} // namespace zelvar
