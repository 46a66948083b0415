#pragma once

#include "message.h"

#include <string>

namespace zelvar {

// One validation finding: the key of the offending input and what to tell the user, as words
// for any language (text) and as they read in Polish (message).
struct ValidationIssue
{
    ValidationIssue(std::string field, Message text)
        : field(std::move(field)), message(text.polish()), text(std::move(text))
    {}
    ValidationIssue(std::string field, const std::string& message)
        : ValidationIssue(std::move(field), Message::verbatim(message))
    {}

    std::string field;
    std::string message;
    Message text;

    friend bool operator==(const ValidationIssue& a, const ValidationIssue& b)
    {
        return a.field == b.field && a.message == b.message;
    }
};

} // namespace zelvar
