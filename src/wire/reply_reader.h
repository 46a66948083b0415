#pragma once

#include "core/zelvar_result.h"

#include <optional>
#include <string>

namespace zelvar {

// Turns one service reply into a result. Throws HealthApiException for 429 and every status
// other than 200, and ServiceError (format) for a 200 reply that is not a usable result.
[[nodiscard]] ZelvarResult readReply(int status, const std::optional<std::string>& contentType,
                                     const std::string& body);

} // namespace zelvar
