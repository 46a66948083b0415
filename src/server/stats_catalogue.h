#pragma once

#include "core/language.h"

#include <string>
#include <string_view>

namespace zelvar::statsPage {

// The language a page is asked for ("lang=en"): Polish unless it names another.
[[nodiscard]] Language languageOf(std::string_view code);
// Each language's name in itself, as a person looking for their own would read it.
[[nodiscard]] std::string_view nameOf(Language language);

// A text of the application's catalogue in the page's language: `source` is its Polish, marked
// where it is written with ZELVAR_TEXT(context, …), which the build's catalogue is made from.
[[nodiscard]] std::string translated(Language language, std::string_view context, std::string_view source);

} // namespace zelvar::statsPage
