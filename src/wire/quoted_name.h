#pragma once

#include <string>
#include <string_view>

namespace zelvar {

// A field's name as the messages of both sides quote it: „name”.
[[nodiscard]] inline std::string quotedName(std::string_view name)
{
    return "\u201E" + std::string(name) + "\u201D";
}

} // namespace zelvar
