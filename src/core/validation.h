#pragma once

#include "validation_issue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zelvar {

// The ages taken, both included: a stand's first step also knows from them when an age is whole.
inline constexpr std::int64_t youngestAge = 5;
inline constexpr std::int64_t oldestAge = 120;

// Range checks of the personal data, then the plausibility of the body-fat reading.
// Absent values skip their check; the findings come back in the order found.
[[nodiscard]] std::vector<ValidationIssue>
validateInput(std::optional<std::int64_t> age, const std::optional<std::string>& sex,
              std::optional<double> weight, std::optional<double> height, std::optional<double> fat);

// The plausibility finding is one shared instance.
[[nodiscard]] const ValidationIssue& implausibleFatIssue();

} // namespace zelvar
