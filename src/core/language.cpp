#include "language.h"

namespace zelvar {

namespace {

struct LanguageCode
{
    Language language;
    std::string_view code;
};

constexpr std::array<LanguageCode, languageCount> codes{{
    {Language::pl, "pl"},
    {Language::en, "en"},
    {Language::uk, "uk"},
}};
static_assert(inLanguageOrder(codes));

// indexOf() is a language's place in allLanguages only while the enumerators keep that order.
constexpr bool enumeratedInOrder()
{
    for (std::size_t i = 0; i < languageCount; ++i) {
        if (indexOf(allLanguages[i]) != i)
            return false;
    }
    return true;
}
static_assert(enumeratedInOrder());

} // namespace

std::string_view codeOf(Language language)
{
    return codes[indexOf(language)].code;
}

std::optional<Language> languageOfCode(std::string_view code)
{
    for (const LanguageCode& row : codes) {
        if (row.code == code)
            return row.language;
    }
    return std::nullopt;
}

} // namespace zelvar
