#pragma once

#include "settings/language.h"

#include <QString>
#include <QStringList>

namespace zelvar {

// What a listener hears of a text, through espeak-ng's own phonemes, the voice the stand
// speaks with: whether it has the synthesiser here at all (the data beside a Windows build).
[[nodiscard]] bool phonemesAvailable();
// The text's phonemes in a language's voice, a word a group, stress and pauses left out.
[[nodiscard]] QStringList heardWords(const QString& text, Language language);
// The units, signs, slashes and letters a voice would spell out by their letters' names (or say
// in another language's voice) in a text given to the voice as it is: "kg" said "ka gie", "/"
// "slesz", Ukrainian "з" "зе" and "%" in English. Each one found, as written; none: nothing.
[[nodiscard]] QStringList spelledIn(const QString& text, Language language);
// Whether the language's word ("minus") is among what is heard of a text.
[[nodiscard]] bool heardWord(const QString& text, const QString& word, Language language);

} // namespace zelvar
