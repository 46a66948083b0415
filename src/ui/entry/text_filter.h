#pragma once

#include <QString>

namespace zelvar {

// Characters a field takes and, optionally, how many.
struct InputFilter
{
    QString allowedCharacter; // a pattern one character must match; empty allows everything
    int maxLength = -1;

    friend bool operator==(const InputFilter&, const InputFilter&) = default;
};

struct FilteredText
{
    QString text;
    int cursor = 0;
};

// What remains of a text, typed, pasted or dropped, once the filter has dropped what it does
// not allow; the cursor stays after the same kept character. Whole code points are judged.
[[nodiscard]] FilteredText filterText(const QString& input, int cursor, const InputFilter& filter);

} // namespace zelvar
