#pragma once

#include <string>

namespace zelvar {

// One validation finding: the key of the offending input and a Polish message ready to show.
struct ValidationIssue
{
    ValidationIssue(std::string field, std::string message)
        : field(std::move(field)), message(std::move(message))
    {}

    std::string field;
    std::string message;

    friend bool operator==(const ValidationIssue&, const ValidationIssue&) = default;
};

} // namespace zelvar
