#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace zelvar::wire {

// No message of this exchange nests deeper than 2; the bound leaves room and keeps every
// recursive walk of a parsed value (its text form included) short.
inline constexpr std::size_t maxJsonDepth = 32;

// A key from outside quoted in a message: at most this many bytes of it.
inline constexpr std::size_t maxQuotedKeyBytes = 64;

enum class JsonProblem
{
    notJson,
    tooDeep,
    // An object with one key twice: readers that keep the first and those that keep the last
    // would see two different messages.
    duplicateKey,
};

// The parsed value, or why there is none. Parsing stops at the first level past the bound, so
// a hostile text never reaches the library's recursive code.
struct BoundedJson
{
    std::optional<nlohmann::json> value = {};
    std::optional<JsonProblem> problem = {};
    std::string duplicateKey = {}; // the key given twice (shortened), for duplicateKey
};

// At most maxBytes of a UTF-8 text, cut between characters, with "…" when cut.
[[nodiscard]] std::string shortened(std::string_view text, std::size_t maxBytes);

[[nodiscard]] BoundedJson parseBoundedJson(std::string_view text, std::size_t maxDepth = maxJsonDepth);

} // namespace zelvar::wire
