#pragma once

#include <string>
#include <string_view>

namespace zelvar::statsPage {

enum class Language
{
    pl,
    en,
    uk,
};
inline constexpr Language allLanguages[] = {Language::pl, Language::en, Language::uk};
[[nodiscard]] Language languageOf(std::string_view code);
[[nodiscard]] std::string_view codeOf(Language language);
// Each language's name in itself, as a person looking for their own would read it.
[[nodiscard]] std::string_view nameOf(Language language);

// A text of the application's catalogue in the page's language: `source` is its Polish, marked
// where it is written with ZELVAR_TEXT(context, …), which the build's catalogue is made from.
[[nodiscard]] std::string translated(Language language, std::string_view context, std::string_view source);

} // namespace zelvar::statsPage
