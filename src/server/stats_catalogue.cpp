#include "stats_catalogue.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace zelvar::statsPage {

namespace {

struct Entry
{
    std::string_view context;
    std::string_view source;
    std::string_view english;
    std::string_view ukrainian;
};

// Sorted by context and source, as the build writes it.
constexpr Entry catalogue[] = {
#include "stats_catalogue.inc"
};

} // namespace

Language languageOf(std::string_view code)
{
    return languageOfCode(code).value_or(Language::pl);
}

std::string_view nameOf(Language language)
{
    struct Name
    {
        Language language;
        std::string_view name;
    };
    constexpr std::array<Name, languageCount> names{{
        {Language::pl, "polski"},
        {Language::en, "English"},
        {Language::uk, "українська"},
    }};
    static_assert(inLanguageOrder(names));
    return names[indexOf(language)].name;
}

std::string translated(Language language, std::string_view context, std::string_view source)
{
    // The catalogue holds a column for each language but the source's.
    static_assert(languageCount == 3, "a column of the catalogue for the new language");
    if (language == Language::pl)
        return std::string(source);
    const auto* found = std::lower_bound(
        std::begin(catalogue), std::end(catalogue), std::pair(context, source),
        [](const Entry& entry, const auto& key) { return std::pair(entry.context, entry.source) < key; });
    // The build refuses a marked text without its translation; another text stays as it came.
    if (found == std::end(catalogue) || found->context != context || found->source != source)
        return std::string(source);
    return std::string(language == Language::en ? found->english : found->ukrainian);
}

} // namespace zelvar::statsPage
