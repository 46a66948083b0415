// What a visitor can type: the personal-field parsing, the typed-value handlers of every
// question in both kinds of field, the sex letter and the input filters.
#include "ui/entry/answer_entry.h"
#include "ui/entry/text_filter.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <QRegularExpression>
#include <QString>

namespace {

// Aborting makes a broken rule a crash, which the fuzzer reports together with its input; unlike
// assert, it also works in builds with NDEBUG.
void check(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Invalid UTF-8 becomes replacement characters, so every input gives some text to try.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    // Text such as "nan" or "1e999" must be refused or give a finite number.
    if (const auto value = zelvar::parseDecimal(text))
        check(std::isfinite(*value));
    (void)zelvar::parseWholeNumber(text);
    if (const auto sex = zelvar::sexForText(text))
        check(*sex == u"M" || *sex == u"K");

    // Each question is tried in both kinds of field, as the same text may stand for different
    // codes in them.
    for (const zelvar::Habit question : zelvar::allHabits) {
        const qint64 highest = zelvar::habitInfo(question).highestCode;
        for (const bool classic : {false, true}) {
            const auto code = zelvar::codeForTypedText(question, text, classic);
            if (code) {
                check(*code >= 1 && *code <= highest);
                // The canonical text of a code stands for that same code.
                check(zelvar::codeForTypedText(question, zelvar::textForCode(question, code, classic),
                                               classic) == code);
            }
        }
    }

    // A maxLength of -1 means no limit, as the length check below reads it.
    for (const zelvar::InputFilter& filter : {zelvar::InputFilter{QStringLiteral("[0-9]"), -1},
                                              zelvar::InputFilter{QStringLiteral("[0-9.,]"), -1},
                                              zelvar::InputFilter{QStringLiteral("[0-9xX]"), 2},
                                              zelvar::InputFilter{QStringLiteral("[MmKkFf]"), 1}}) {
        // The remainder puts the cursor anywhere from 0 to the text's end, and the + 1 avoids
        // dividing by zero on empty text. ASCII input puts it at the end; "Imię", 5 bytes but 4
        // characters, gives 5 % 5 = 0.
        const zelvar::FilteredText filtered =
            zelvar::filterText(text, static_cast<int>(size % (text.size() + 1)), filter);
        const QString& input = filtered.text;
        check(filter.maxLength < 0 || input.size() <= filter.maxLength);
        check(filtered.cursor >= 0 && filtered.cursor <= input.size());
        // Anchored, so that the pattern must cover the whole one-character string.
        const QRegularExpression allowed(QRegularExpression::anchoredPattern(filter.allowedCharacter));
        for (const QChar c : input)
            check(allowed.match(QString(c)).hasMatch());
    }
    return 0;
}
