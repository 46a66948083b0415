#pragma once

#include "http_service.h"

#include <string>

namespace zelvar {

inline constexpr const char* jsonType = "application/json; charset=utf-8";

// A refusal or a notice in the protocol's one form: {"message": text}.
[[nodiscard]] HttpReply jsonMessage(int status, const std::string& text);
// 405, with the method that is allowed.
[[nodiscard]] HttpReply methodNotAllowed(const std::string& allowed);

} // namespace zelvar
