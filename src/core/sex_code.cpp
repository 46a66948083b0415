/*
 * Reduces a sex text to one upper-case letter by exact match, so " M", "MK" and "" give nothing.
 */
#include "sex_code.h"

namespace zelvar {

std::optional<char> normalizedSex(std::string_view sex)
{
    if (sex.size() != 1)
        return std::nullopt;
    switch (sex.front()) {
    case 'M':
    case 'm':
        return 'M';
    case 'K':
    case 'k':
        return 'K';
    default:
        return std::nullopt;
    }
}

} // namespace zelvar
