#pragma once

#include "core/zelvar_result.h"

#include <nlohmann/json.hpp>
#include <string>

namespace zelvar {

// A result's JSON form: the six keys of protocol::resultKeys, in their order, as a service's
// reply carries them (the contributions are not part of it; a reply sends them beside it).
[[nodiscard]] nlohmann::ordered_json toJson(const ZelvarResult& result);

// The body of a service's 200 reply: the result's JSON form, then, when known, what its
// add_years is made of under "contributions" (which clients that do not know it ignore).
// Written straight into text, byte for byte what replyBodyThroughJson() writes.
[[nodiscard]] std::string replyBody(const ZelvarResult& result);
// The same body through nlohmann's tree and dump(): what replyBody() must equal.
[[nodiscard]] std::string replyBodyThroughJson(const ZelvarResult& result);

} // namespace zelvar
