#pragma once

#include "core/zelvar_input.h"

#include <optional>
#include <string_view>

namespace zelvar::wire {

// A computation request as the client writes it, read without building a JSON tree: one flat
// object of plain keys and scalar values, each key once, every field of the questionnaire there
// and right. Anything else (nesting, escapes, a byte beyond ASCII, a number the tree would read
// otherwise, a missing or wrong field) gives none: the full reader then reads it and says what is
// wrong. Where it gives a questionnaire, it is the one the full reader gives.
[[nodiscard]] std::optional<ZelvarInput> readPlainRequest(std::string_view body);

} // namespace zelvar::wire
