#pragma once

#include "core/message.h"
#include "settings/language.h"

#include <array>
#include <functional>
#include <optional>
#include <QString>

class QObject;

namespace zelvar {

// A property of a text or a button in another language than the screen's (a language's own
// name): that language's code, so that a voice says it in that language.
inline constexpr char spokenInProperty[] = "zelvarSpokenIn";

// Installs the application's and Qt's catalogues and the locale of a language; every widget
// hears of it through QEvent::LanguageChange. Nothing happens when it is already the one.
void setLanguage(Language language);
[[nodiscard]] Language currentLanguage();
// A test's own catalogue in place of the application's, for the pseudo-translation check.
void setCatalogueForTesting(const QString& qmFile);

// A text in a language other than the one on screen, from that language's catalogue (the source
// itself for Polish, or where the catalogue lacks it): a start screen speaks to all three.
[[nodiscard]] QString translatedIn(Language language, const char* context, const char* source);

// Polish typesetting: a one-letter word (a, i, o, u, w, z) is never left at the end of a line; a
// no-break space ties it to the next word. Texts in other languages are returned as they are.
[[nodiscard]] QString tieShortWords(const QString& text, Language language);

// Words from the libraries without Qt, in the language on screen.
[[nodiscard]] QString translated(const Message& message);
// keyDecimalOf() and resultDecimalOf() (settings/language.h) for the language on screen.
[[nodiscard]] QString decimalSign();
[[nodiscard]] QChar resultDecimal();

// Runs `apply` now, and again whenever the language changes, for as long as `owner` lives.
void onLanguageChange(QObject* owner, std::function<void()> apply);

} // namespace zelvar
