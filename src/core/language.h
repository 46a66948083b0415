#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zelvar {

// The languages the application speaks, in the order it offers them and counts them in. Polish
// is the source of every text and the default. A language is added here, with its code in
// language.cpp; every table keyed by a language checks itself with inLanguageOrder().
enum class Language
{
    pl,
    en,
    uk,
};

inline constexpr std::array allLanguages{Language::pl, Language::en, Language::uk};
inline constexpr std::size_t languageCount = allLanguages.size();

// Its place in allLanguages, and in every array sized by languageCount (a stand's counts).
[[nodiscard]] constexpr std::size_t indexOf(Language language)
{
    return static_cast<std::size_t>(language);
}

// "pl", "en", "uk": on the command line, in the catalogues' file names, the counts' columns, the
// organiser's page's links and to the voice. Nothing for a code that is none of them.
[[nodiscard]] std::string_view codeOf(Language language);
[[nodiscard]] std::optional<Language> languageOfCode(std::string_view code);

// Whether a table keyed by language (rows with a `language` member) has one row for each, in the
// order of allLanguages: for a static_assert beside the table.
template <typename Row, std::size_t rows>
[[nodiscard]] constexpr bool inLanguageOrder(const std::array<Row, rows>& table)
{
    if (rows != languageCount)
        return false;
    for (std::size_t i = 0; i < rows; ++i) {
        if (table[i].language != allLanguages[i])
            return false;
    }
    return true;
}

} // namespace zelvar
