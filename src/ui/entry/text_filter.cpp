/*
 * Drops the characters a filter does not allow, then cuts the rest to the maximum length, moving
 * the cursor along with both steps.
 */
#include "text_filter.h"

#include <QRegularExpression>

namespace zelvar {

FilteredText filterText(const QString& input, int cursor, const InputFilter& filter)
{
    FilteredText result{input, cursor};
    if (!filter.allowedCharacter.isEmpty()) {
        // Anchored, so the pattern must cover the whole character; an empty partial match does not
        // count.
        const QRegularExpression allowed(QRegularExpression::anchoredPattern(filter.allowedCharacter));
        QString kept;
        kept.reserve(input.size());
        int keptBeforeCursor = 0;
        for (int i = 0; i < input.size(); ++i) {
            const int width = input.at(i).isHighSurrogate() && i + 1 < input.size() ? 2 : 1;
            const QStringView character = QStringView(input).mid(i, width);
            if (allowed.match(character.toString()).hasMatch()) {
                kept += character;
                // Only kept characters before the cursor count: digits-only "a1b2" with the cursor
                // at 3 becomes "12" with it at 1.
                if (i < cursor)
                    keptBeforeCursor += width;
            }
            i += width - 1;
        }
        result = {kept, keptBeforeCursor};
    }
    if (filter.maxLength >= 0 && result.text.size() > filter.maxLength) {
        result.text.truncate(filter.maxLength);
        result.cursor = qMin(result.cursor, filter.maxLength);
    }
    return result;
}

} // namespace zelvar
