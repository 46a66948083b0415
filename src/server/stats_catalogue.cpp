#include "stats_catalogue.h"

#include "stats/counts.h"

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
    return code == "en" ? Language::en : code == "uk" ? Language::uk : Language::pl;
}

std::string_view codeOf(Language language)
{
    return stats::languageCodes[static_cast<std::size_t>(language)];
}

std::string_view nameOf(Language language)
{
    constexpr std::array<std::string_view, 3> names{"polski", "English", "українська"};
    return names[static_cast<std::size_t>(language)];
}

std::string translated(Language language, std::string_view context, std::string_view source)
{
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
