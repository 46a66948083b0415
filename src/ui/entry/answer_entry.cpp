#include "answer_entry.h"

#include <array>
#include <charconv>
#include <cmath>
#include <QCoreApplication>
#include <QRegularExpression>

namespace zelvar {

namespace {

std::optional<qint64> quantityToCode(Habit habit, qint64 n)
{
    switch (habit) {
    case Habit::sleep:
        return n <= 5 ? 1 : n == 6 ? 2 : n <= 8 ? 3 : 4;
    case Habit::exercise:
        return n >= 4 ? 1 : n >= 1 ? 2 : 3;
    case Habit::smoking:
        return n == 0 ? 1 : n == 1 ? 3 : 4;
    case Habit::alcohol:
        return n <= 0 ? 1 : n <= 2 ? 2 : n <= 10 ? 3 : 4;
    case Habit::breakfast:
    case Habit::snacking:
        // 0 rarely … 2 almost daily: the scale runs the other way round from the codes.
        if (n < 0 || n > 2)
            return std::nullopt;
        return 3 - n;
    }
    return std::nullopt;
}

QString quantityText(Habit habit, qint64 code)
{
    // Indexed by code; the quantity that stands for each answer.
    using Texts = std::array<const char*, 5>;
    static constexpr Texts sleep{"", "5", "6", "7", "9"};
    static constexpr Texts exercise{"", "5", "2", "0", ""};
    static constexpr Texts smoking{"", "0", "x", "1", "2"};
    static constexpr Texts alcohol{"", "0", "2", "5", "15"};
    const auto fromTable = [code](const Texts& texts) {
        return code >= 1 && code < static_cast<qint64>(texts.size()) ? QString::fromLatin1(texts[code])
                                                                     : QString();
    };
    switch (habit) {
    case Habit::sleep:
        return fromTable(sleep);
    case Habit::exercise:
        return fromTable(exercise);
    case Habit::smoking:
        return fromTable(smoking);
    case Habit::alcohol:
        return fromTable(alcohol);
    case Habit::breakfast:
    case Habit::snacking:
        return QString::number(3 - code);
    }
    return {};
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
    if (habit == Habit::smoking && trimmed == u"x")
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

SexLetters sexLetters()
{
    //: The one letter typed for a man in the sex field: the first of the language's word for man.
    const QString man = QCoreApplication::translate("zelvar::SexLetters", "M", "a man");
    //: The one letter typed for a woman in the sex field: the first of the language's word for woman.
    const QString woman = QCoreApplication::translate("zelvar::SexLetters", "K", "a woman");
    return {man.left(1).toUpper(), woman.left(1).toUpper()};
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
