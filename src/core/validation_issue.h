#pragma once

#include "message.h"

#include <string>
#include <string_view>

namespace zelvar {

// The inputs a finding can speak of.
enum class InputField
{
    age,
    weight,
    height,
    fat,
};

// The key the records and the service use for an input: "age", "weight", "height", "fat".
[[nodiscard]] constexpr std::string_view keyOf(InputField input)
{
    switch (input) {
    case InputField::age:
        return "age";
    case InputField::weight:
        return "weight";
    case InputField::height:
        return "height";
    case InputField::fat:
        return "fat";
    }
    return {};
}

// One validation finding: the offending input (typed, and as its key) and what to tell the user,
// as words for any language (text) and as they read in Polish (message).
struct ValidationIssue
{
    ValidationIssue(InputField input, Message text)
        : input(input), field(keyOf(input)), message(text.polish()), text(std::move(text))
    {}
    ValidationIssue(InputField input, const std::string& message)
        : ValidationIssue(input, Message::verbatim(message))
    {}

    InputField input;
    std::string field;
    std::string message;
    Message text;

    friend bool operator==(const ValidationIssue& a, const ValidationIssue& b)
    {
        return a.input == b.input && a.message == b.message;
    }
};

} // namespace zelvar
