#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace zelvar::wire {

// No message of this exchange nests deeper than 2; the bound leaves room and keeps every
// recursive walk of a parsed value (its text form included) short.
inline constexpr std::size_t maxJsonDepth = 32;

enum class JsonProblem
{
    notJson,
    tooDeep
};

// The parsed value, or why there is none. Parsing stops at the first level past the bound, so
// a hostile text never reaches the library's recursive code.
struct BoundedJson
{
    std::optional<nlohmann::json> value = {};
    std::optional<JsonProblem> problem = {};
};

[[nodiscard]] BoundedJson parseBoundedJson(std::string_view text, std::size_t maxDepth = maxJsonDepth);

} // namespace zelvar::wire
