#pragma once

#include "core/language.h"

#include <optional>
#include <QChar>
#include <QLocale>
#include <QString>

namespace zelvar {

// What Qt shows and reads of each language; which languages there are, and their codes, are
// core/language.h's.

// codeOf() and languageOfCode() in Qt's strings: for --lang and the catalogues' file names.
[[nodiscard]] QString languageCode(Language language);
[[nodiscard]] std::optional<Language> languageFromCode(const QString& code);
// The switch's caption, in the language's own script ("PL", "EN", "УКР"), and the language's own
// name for itself ("Polski").
[[nodiscard]] QString languageCaption(Language language);
[[nodiscard]] QString languageName(Language language);
// Its numbers, dates and the language a screen reader is told.
[[nodiscard]] QLocale languageLocale(Language language);
// What separates a result's decimal fraction (a comma in Ukrainian, a point otherwise: Polish
// results have always shown one) and what the keys offer for one (a point in English, a comma
// otherwise; fields take either).
[[nodiscard]] QChar resultDecimalOf(Language language);
[[nodiscard]] QChar keyDecimalOf(Language language);

} // namespace zelvar
