#pragma once

#include <algorithm>
#include <string_view>

namespace zelvar {

// HTTP's names and tokens compare without regard to ASCII case, and only ASCII's: a locale's
// idea of case has no say in a protocol.
[[nodiscard]] constexpr char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

[[nodiscard]] constexpr bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

// A header's value without the spaces and tabs HTTP allows around it.
[[nodiscard]] constexpr std::string_view trimmedOfSpaces(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace zelvar
