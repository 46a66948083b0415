#include "stats_store.h"

#include "schema.h"

#include <array>
#include <optional>

namespace zelvar {

static_assert(schema::versions.size() == statsSchemaVersion, "each version has its statements");

namespace {

// The next code point of strict UTF-8 (no overlong form, no surrogate, nothing past U+10FFFF), or
// nothing.
std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t& at)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || at + length > text.size())
        return std::nullopt;
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return std::nullopt;
        point = (point << 6) | (byte(at + i) & 0x3F);
    }
    constexpr std::array<char32_t, 5> smallest{0, 0, 0x80, 0x800, 0x10000};
    if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return std::nullopt;
    at += length;
    return point;
}

// What a name must not hold beyond ASCII: controls, spaces other than the plain one, and the
// invisible characters that reorder or join text (bidi controls, joiners, separators of lines).
bool unseenOrControl(char32_t point)
{
    return (point >= 0x80 && point <= 0xA0) || point == 0xAD || point == 0x34F || point == 0x61C ||
           point == 0x180E || (point >= 0x2000 && point <= 0x200F) || (point >= 0x2028 && point <= 0x202F) ||
           (point >= 0x205F && point <= 0x206F) || point == 0x3000 || point == 0xFEFF ||
           (point >= 0xFFF9 && point <= 0xFFFF) || (point >= 0xE0000 && point <= 0xE007F) ||
           (point & 0xFFFE) == 0xFFFE;
}

} // namespace

bool isStandName(std::string_view name)
{
    if (name.empty() || name.size() > maxStandNameBytes || name.front() == ' ' || name.back() == ' ' ||
        name.front() == '-')
        return false;
    // Letters (any, in UTF-8), digits, spaces, '-' and '_': nothing a page, a CSV cell or a log
    // line could read as anything but a name.
    for (std::size_t at = 0; at < name.size();) {
        const std::optional<char32_t> point = nextCodePoint(name, at);
        if (!point)
            return false;
        const char32_t c = *point;
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == ' ' || c == '-' || c == '_';
        if (c < 0x80 ? !plain : unseenOrControl(c))
            return false;
    }
    return true;
}

} // namespace zelvar
