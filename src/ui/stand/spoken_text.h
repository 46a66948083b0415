#pragma once

#include "core/zelvar_result.h"
#include "settings/language.h"

#include <optional>
#include <QDate>
#include <QString>
#include <QStringList>

namespace zelvar {

// What a text sounds like, as opposed to what the screen prints: a voice reads "-2,1" without
// its minus, "kg" and "/" letter by letter and "7-8" as "seven eight". The screen keeps its own
// texts; these are what is said of them, in the words of the language on screen.
namespace spoken {

// The visitor's sex, once step one has it: answers written for both ("курив(-ла)") are said in
// the visitor's own form, and both forms as words before it is known.
enum class Sex
{
    unknown,
    female,
    male,
};
// From the questionnaire's code ("K", "M").
[[nodiscard]] Sex sexOf(const std::optional<QString>& code);

// A text as it is said: signs as words, ranges as ranges, units and abbreviations as words,
// "3 / 7" as "3 z 7", the slashes of a question gone, Ukrainian "з" as "із", a decimal comma
// where the language says one, and what is written for both sexes in the visitor's form.
[[nodiscard]] QString text(const QString& shown, Language language, Sex sex = Sex::unknown);

// A number of years with its sign said ("minus 2,1 roku", "plus 6,2 roku"); without a sign
// when not signed, or zero.
[[nodiscard]] QString years(double value, bool signedValue, Language language);
// "5 z 7", "5 of 7", "5 із 7".
[[nodiscard]] QString outOf(qint64 part, qint64 whole, Language language);
// A day as the language says one: "trzeciego stycznia 2027 roku", "the 3rd of January 2027".
[[nodiscard]] QString date(QDate day, Language language);

// The result read aloud, from the visitor's result itself, in the order the eye reads it: the
// age of health first, the other figures, what shapes them, what is good, what to improve.
[[nodiscard]] QStringList result(const ZelvarResult& result, const QString& age, Language language, Sex sex);
// One tile of the result ("Dodatkowe lata życia: minus 2,1 roku"), by its place in tileTexts().
[[nodiscard]] QString tile(const ZelvarResult& result, std::size_t tile, const QString& age,
                           Language language, Sex sex);
// One line of "Co wpływa na wynik", by its place from the top; empty without the parts.
[[nodiscard]] QString chartLine(const ZelvarResult& result, std::size_t line, Language language, Sex sex);

// What the code to take home holds, one line an utterance, so that a pause parts them.
[[nodiscard]] QStringList phoneCode(const ZelvarResult& result, const QString& age, const QString& codeText,
                                    QDate day, Language language, Sex sex);

} // namespace spoken

} // namespace zelvar
