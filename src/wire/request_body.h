#pragma once

#include "core/zelvar_input.h"

#include <string>
#include <string_view>

namespace zelvar {

// The keys of a request body, in their order; the habits' own keys follow "fat" (habit.h).
namespace requestKeys {
inline constexpr std::string_view age = "age";
inline constexpr std::string_view sex = "sex";
inline constexpr std::string_view weight = "weight";
inline constexpr std::string_view height = "height";
inline constexpr std::string_view fat = "fat";
} // namespace requestKeys

// The compact JSON body of a computation request: eleven keys in the questionnaire's order,
// integers as digits, the three reals always with a fractional part, "fat" null when absent.
[[nodiscard]] std::string requestBody(const ZelvarInput& input);

} // namespace zelvar
