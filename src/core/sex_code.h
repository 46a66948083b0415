#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelvar {

// The sex code compared after upper-casing: "M" or "K", or nothing for any other text.
[[nodiscard]] std::optional<char> normalizedSex(std::string_view sex);

} // namespace zelvar
