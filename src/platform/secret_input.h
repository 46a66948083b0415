#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace zelvar {

// One line from standard input, not echoed when it is a terminal; at most maxBytes, the rest of a
// longer line read and dropped. Nothing at the end of input.
[[nodiscard]] std::optional<std::string> readSecretLine(std::size_t maxBytes = 256);

} // namespace zelvar
