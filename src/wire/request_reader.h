#pragma once

#include "core/zelvar_input.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace zelvar {

// A request body that is not a questionnaire. what() is a Polish message for the client. Thrown
// and caught by value, as exceptions are: copying is how it travels.
class BadRequest : public std::runtime_error // clazy:exclude=copyable-polymorphic
{
public:
    using std::runtime_error::runtime_error;
};

// Reads the body of a computation request: the eleven keys the client sends, with their
// types and the answer codes within their scales. Throws BadRequest otherwise.
[[nodiscard]] ZelvarInput readRequest(std::string_view body);
// The same through the JSON tree alone, whatever the body: what readRequest() must agree with.
[[nodiscard]] ZelvarInput readRequestThroughJson(std::string_view body);

} // namespace zelvar
