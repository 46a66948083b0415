#include "stats_store.h"

#include "schema.h"

namespace zelvar {

static_assert(schema::versions.size() == statsSchemaVersion, "each version has its statements");

bool isStandName(std::string_view name)
{
    if (name.empty() || name.size() > maxStandNameBytes || name.front() == ' ' || name.back() == ' ')
        return false;
    // Letters (any, in UTF-8), digits, spaces, '-' and '_': nothing a page, a CSV cell or a log
    // line could read as anything but a name.
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == ' ' || c == '-' || c == '_';
        if (!plain && byte < 0x80)
            return false;
    }
    return name.front() != '-';
}

} // namespace zelvar
