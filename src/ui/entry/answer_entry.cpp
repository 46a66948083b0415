#include "answer_entry.h"

#include <array>
#include <charconv>
#include <cmath>
#include <QCoreApplication>
#include <QRegularExpression>

namespace zelvar {

namespace {

// How a typed real-world quantity reads as an answer code, and which quantity stands for each
// code, one row per habit in habit order. A quantity takes the code of the first step whose
// bound it does not pass, and `beyond` past the last; an empty code is no answer.
struct QuantityStep
{
    qint64 upTo;
    std::optional<qint64> code;
};

struct QuantityScale
{
    std::array<QuantityStep, 4> steps;
    std::size_t stepCount;
    std::optional<qint64> beyond;
    std::array<const char*, 5> textOfCode; // by code, from 1
};

constexpr std::array<QuantityScale, habitCount> quantityScales{{
    // Hours a night: 5 or less, 6, 7 or 8, 9 or more.
    {{{{5, 1}, {6, 2}, {8, 3}}}, 3, 4, {"", "5", "6", "7", "9"}},
    // Times a week: less than once, 1 to 3, 4 or more.
    {{{{0, 3}, {3, 2}}}, 2, 1, {"", "5", "2", "0", ""}},
    // Packs a day: none, one, any other number; "given up" is a letter, read and written before the
    // scale (givenUpLetter()).
    {{{{-1, 4}, {0, 1}, {1, 3}}}, 3, 4, {"", "0", "", "1", "2"}},
    // Drinks a week: none, 1 or 2, 3 to 10, more.
    {{{{0, 1}, {2, 2}, {10, 3}}}, 3, 4, {"", "0", "2", "5", "15"}},
    // 0 rarely to 2 almost every day: the other way round from the codes; nothing else.
    {{{{-1, std::nullopt}, {0, 3}, {1, 2}, {2, 1}}}, 4, std::nullopt, {"", "2", "1", "0", ""}},
    {{{{-1, std::nullopt}, {0, 3}, {1, 2}, {2, 1}}}, 4, std::nullopt, {"", "2", "1", "0", ""}},
}};

const QuantityScale& scaleOf(Habit habit)
{
    return quantityScales[indexOf(habit)];
}

std::optional<qint64> quantityToCode(Habit habit, qint64 n)
{
    const QuantityScale& scale = scaleOf(habit);
    for (std::size_t i = 0; i < scale.stepCount; ++i) {
        if (n <= scale.steps[i].upTo)
            return scale.steps[i].code;
    }
    return scale.beyond;
}

QString quantityText(Habit habit, qint64 code)
{
    if (habit == Habit::smoking && code == formerSmokerCode)
        return givenUpLetter();
    const auto& texts = scaleOf(habit).textOfCode;
    return code >= 1 && code < static_cast<qint64>(texts.size()) ? QString::fromLatin1(texts[code])
                                                                 : QString();
}

} // namespace

std::optional<qint64> parseWholeNumber(QStringView text)
{
    if (text.startsWith(u'+'))
        text = text.mid(1);
    if (text.isEmpty() || text.size() > 40)
        return std::nullopt;
    const std::string ascii = text.toString().toStdString();
    const bool negative = ascii.front() == '-';
    if (ascii.find_first_not_of("0123456789", negative ? 1 : 0) != std::string::npos ||
        ascii.size() == (negative ? 1U : 0U))
        return std::nullopt;
    qint64 value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc() || end != ascii.data() + ascii.size())
        return std::nullopt;
    return value;
}

std::optional<double> parseDecimal(const QString& text)
{
    QString normalised = text.trimmed();
    normalised.replace(u',', u'.');
    // Digits with at most one point and at least one digit, optionally signed and with an exponent.
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    if (!number.match(normalised).hasMatch())
        return std::nullopt;
    const std::string ascii = normalised.toStdString();
    const char* begin = ascii.data() + (ascii.front() == '+' ? 1 : 0);
    double value = 0.0;
    const auto [end, error] = std::from_chars(begin, ascii.data() + ascii.size(), value);
    if (error != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qint64> codeForTypedText(Habit habit, const QString& text, bool classic)
{
    QString trimmed = text.trimmed();
    if (habit == Habit::smoking)
        trimmed = trimmed.toLower();
    const std::optional<qint64> number = parseWholeNumber(trimmed);
    if (classic) {
        if (number && *number >= 1 && *number <= habitInfo(habit).highestCode)
            return number;
        return std::nullopt;
    }
    // The Latin x and the Cyrillic х look alike, and each language's letter is one of them: either
    // is taken in any language.
    if (habit == Habit::smoking && (trimmed == u"x" || trimmed == u"х"))
        return formerSmokerCode;
    if (!number)
        return std::nullopt;
    return quantityToCode(habit, *number);
}

QString textForCode(Habit habit, std::optional<qint64> code, bool classic)
{
    if (!code)
        return {};
    if (classic)
        return QString::number(*code);
    return quantityText(habit, *code);
}

QString givenUpLetter()
{
    //: The one letter typed into the smoking field for "I have given up" (the hint shows it): x, or the
    //: letter of the language's own alphabet that looks like it.
    return QCoreApplication::translate("zelvar::Question", "x", "given up").left(1);
}

SexLetters sexLetters()
{
    //: The one letter typed for a man in the sex field: the first of the language's word for man.
    const QString man = QCoreApplication::translate("zelvar::SexLetters", "M", "a man");
    //: The one letter typed for a woman in the sex field: the first of the language's word for woman.
    const QString woman = QCoreApplication::translate("zelvar::SexLetters", "K", "a woman");
    return {man.left(1).toUpper(), woman.left(1).toUpper()};
}

QString sexLetterOf(const QString& code)
{
    const SexLetters letters = sexLetters();
    return code == u"M" ? letters.man : code == u"K" ? letters.woman : QString();
}

QString sexLetterPattern()
{
    const SexLetters letters = sexLetters();
    QString accepted = QStringLiteral("MKF") + letters.man + letters.woman;
    accepted += accepted.toLower();
    return u'[' + QRegularExpression::escape(accepted) + u']';
}

std::optional<QString> sexForText(const QString& text)
{
    const QString letter = text.trimmed().toUpper();
    const SexLetters letters = sexLetters();
    if (letter == u"M" || letter == letters.man)
        return QStringLiteral("M");
    if (letter == u"K" || letter == u"F" || letter == letters.woman)
        return QStringLiteral("K");
    return std::nullopt;
}

} // namespace zelvar
