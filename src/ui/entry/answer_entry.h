#pragma once

#include "question_table.h"

#include <optional>
#include <QString>

namespace zelvar {

// The answer code for a field's text: a typed code in the classic mode, a real-world
// quantity (hours, times, packs, portions, a 0-2 frequency) otherwise. Absent when the
// text maps to nothing.
[[nodiscard]] std::optional<qint64> codeForTypedText(Habit habit, const QString& text, bool classic);

// The field text that stands for a code in the given mode; empty for an absent code.
[[nodiscard]] QString textForCode(Habit habit, std::optional<qint64> code, bool classic);

// The letters the sex field takes in the language on screen, a man's and a woman's: "M" and "K"
// in Polish, "M" and "F" in English, "Ч" and "Ж" in Ukrainian.
struct SexLetters
{
    QString man;
    QString woman;
};
[[nodiscard]] SexLetters sexLetters();
// The letter typed into the smoking field for "I have given up", in the language on screen ("x";
// a Cyrillic "х" in Ukrainian). The Latin x and the Cyrillic х are taken in every language.
[[nodiscard]] QString givenUpLetter();

// The letter the sex field shows for a sex code ("M" or "K"), in the language on screen.
[[nodiscard]] QString sexLetterOf(const QString& code);
// What one character of the sex field may be: the language's letters, and the Latin M, K and F
// in every language, in either case.
[[nodiscard]] QString sexLetterPattern();

// The sex a field's text stands for: "M" (the language's letter for a man, or M), "K" (its letter
// for a woman, or K or F), or nothing. The stored answer is always "M" or "K".
[[nodiscard]] std::optional<QString> sexForText(const QString& text);

// A whole decimal number, as typed; absent for anything else or past 64 bits.
[[nodiscard]] std::optional<qint64> parseWholeNumber(QStringView text);

// A decimal number with "." or "," ("5." and ".5" included); absent for anything else.
[[nodiscard]] std::optional<double> parseDecimal(const QString& text);

} // namespace zelvar
