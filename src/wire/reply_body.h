#pragma once

#include "core/zelvar_result.h"

#include <string>

namespace zelvar {

// The body of a service's 200 reply: the result's JSON form, then, when known, what its
// add_years is made of under "contributions" (which clients that do not know it ignore).
[[nodiscard]] std::string replyBody(const ZelvarResult& result);

} // namespace zelvar
