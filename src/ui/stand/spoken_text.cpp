#include "spoken_text.h"

#include "ui/entry/question_table.h"
#include "ui/result/contributions_chart.h"
#include "ui/result/result_card.h"
#include "ui/result/result_texts.h"
#include "ui/visitor/form_field.h"
#include "ui/widgets/translations.h"

#include <array>
#include <cmath>
#include <functional>
#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

namespace zelvar {

namespace {

constexpr char context[] = "zelvar::SpokenText";

QString word(Language language, const char* source)
{
    return translatedIn(language, context, source);
}

// A figure's words in the language on screen: its plural forms come from that catalogue.
QString counted(const char* source, const char* comment, int n)
{
    return QCoreApplication::translate("zelvar::SpeechGuide", source, comment, n);
}

QString withDecimal(const QString& figure, Language language)
{
    // Polish results print a decimal point, but Polish says a comma ("przecinek").
    QString said = figure;
    if (language != Language::en)
        said.replace(u'.', u',');
    return said;
}

// A unit after a number: the noun for a whole number in the form the number takes, and the one
// for a fraction ("92 kilogramy", "92,5 kilograma").
struct Noun
{
    const char* source;
    const char* comment;
};

struct Unit
{
    Noun whole;
    const char* part;
};

const Unit kilograms{
    QT_TRANSLATE_N_NOOP3("zelvar::SpeechGuide", "%n kilogramów", "a whole weight said aloud"),
    QT_TRANSLATE_NOOP("zelvar::SpeechGuide", "%1 kilograma")};
const Unit centimetres{
    QT_TRANSLATE_N_NOOP3("zelvar::SpeechGuide", "%n centymetrów", "a whole height said aloud"),
    QT_TRANSLATE_NOOP("zelvar::SpeechGuide", "%1 centymetra")};
const Unit percent{QT_TRANSLATE_N_NOOP3("zelvar::SpeechGuide", "%n procent", "a body-fat reading said aloud"),
                   QT_TRANSLATE_NOOP("zelvar::SpeechGuide", "%1 procent")};
//: Seconds said aloud, after "in" ("za 10 sekund", "in 10 seconds"): the form "za" takes.
const Unit seconds{QT_TRANSLATE_N_NOOP3("zelvar::SpeechGuide", "%n sekund", "seconds said aloud, after 'in'"),
                   QT_TRANSLATE_NOOP("zelvar::SpeechGuide", "%1 sekundy")};
//: Years said aloud with a decimal fraction: "2,1 roku", "2.1 years".
const Unit yearsSaid{QT_TRANSLATE_N_NOOP3("zelvar::SpeechGuide", "%n lat", "an age said aloud"),
                     QT_TRANSLATE_NOOP("zelvar::SpeechGuide", "%1 roku")};

QString withUnit(const QString& figure, const Unit& unit, Language language)
{
    bool whole = false;
    const int n = figure.toInt(&whole);
    if (whole && n >= 0 && n < 1000000 && language == currentLanguage())
        return counted(unit.whole.source, unit.whole.comment, n);
    const QString number = withDecimal(figure, language);
    return language == currentLanguage()
               ? QCoreApplication::translate("zelvar::SpeechGuide", unit.part).arg(number)
               : translatedIn(language, "zelvar::SpeechGuide", unit.part).arg(number);
}

QString replaced(const QString& text, const QRegularExpression& pattern,
                 const std::function<QString(const QRegularExpressionMatch&)>& with)
{
    QString result;
    qsizetype from = 0;
    for (auto matches = pattern.globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        result += QStringView(text).mid(from, match.capturedStart() - from);
        result += with(match);
        from = match.capturedEnd();
    }
    result += QStringView(text).mid(from);
    return result;
}

// Abbreviations and the forms a rule would get wrong, as a whole, in the language on screen:
// what the screen shows, and what is said of it.
struct Phrase
{
    const char* shownContext;
    const char* shown;
    const char* said;
};

const std::array<Phrase, 7>& phrases()
{
    static const std::array<Phrase, 7> table{{
        //: Said for the body-fat field's short label "Tk. tłuszczowa": the abbreviation in full.
        {"zelvar::FormField", "Tk. tłuszczowa", QT_TRANSLATE_NOOP("zelvar::SpokenText", "Tkanka tłuszczowa")},
        //: Said for the alcohol answer "1-2 porcje": a range in words.
        {"zelvar::Question", "1-2 porcje", QT_TRANSLATE_NOOP("zelvar::SpokenText", "od 1 do 2 porcji")},
        //: Said for the alcohol answer "3-10 porcji": a range in words.
        {"zelvar::Question", "3-10 porcji", QT_TRANSLATE_NOOP("zelvar::SpokenText", "od 3 do 10 porcji")},
        //: Said for the unit hint "razy/tydz.": times a week, in full.
        {"zelvar::Question", "razy/tydz.", QT_TRANSLATE_NOOP("zelvar::SpokenText", "razy w tygodniu")},
        //: Said for the unit hint "porcji/tydz.": drinks a week, in full.
        {"zelvar::Question", "porcji/tydz.", QT_TRANSLATE_NOOP("zelvar::SpokenText", "porcji w tygodniu")},
        //: Said for the unit hint "godz.": hours, in full.
        {"zelvar::Question", "godz.", QT_TRANSLATE_NOOP("zelvar::SpokenText", "godzin")},
        //: Said for the breakfast question's "(owoce, płatki, chleb itp.)": the examples without the
        //: abbreviation.
        {"zelvar::Question", "Jak często jesz pożywne śniadanie? (owoce, płatki, chleb itp.)",
         QT_TRANSLATE_NOOP("zelvar::SpokenText",
                           "Jak często jesz pożywne śniadanie? Na przykład owoce, płatki albo chleb.")},
    }};
    return table;
}

// A unit standing alone after a field's name ("Waga, pole, puste, kg"): said as what the field
// is counted in.
QString unitAlone(const QString& segment, Language language)
{
    const QString trimmed = segment.trimmed();
    if (trimmed.isEmpty())
        return segment;
    const auto is = [&trimmed](FormField field) { return trimmed == unitText(field, std::nullopt); };
    //: Said of the weight field's unit: the weight is in kilograms.
    if (is(FormField::weight))
        return word(language, QT_TRANSLATE_NOOP("zelvar::SpokenText", "w kilogramach"));
    //: Said of the height field's unit.
    if (is(FormField::height))
        return word(language, QT_TRANSLATE_NOOP("zelvar::SpokenText", "w centymetrach"));
    //: Said of the body-fat field's unit.
    if (trimmed == u"%")
        return word(language, QT_TRANSLATE_NOOP("zelvar::SpokenText", "w procentach"));
    for (const qint64 n : {1, 2, 5}) {
        if (trimmed == unitText(FormField::age, n))
            //: Said of the age field's unit: the age is in years.
            return word(language, QT_TRANSLATE_NOOP("zelvar::SpokenText", "w latach"));
    }
    return segment;
}

QString gendered(const QString& text, Language language, spoken::Sex sex)
{
    using spoken::Sex;
    QString said = text;
    if (language == Language::uk) {
        // "курив(-ла)": the masculine past, and the feminine its stem takes.
        static const QRegularExpression both(QStringLiteral("(\\p{L}+)в\\(-ла\\)"));
        said = replaced(said, both, [&](const QRegularExpressionMatch& match) {
            const QString stem = match.captured(1);
            const QString masculine = stem + u'в';
            const QString feminine = stem + QStringLiteral("ла");
            return sex == Sex::female ? feminine
                   : sex == Sex::male
                       ? masculine
                       : masculine + u' ' + word(language, QT_TRANSLATE_NOOP("zelvar::SpokenText", "lub")) +
                             u' ' + feminine;
        });
    } else if (language == Language::pl) {
        // "paliłe(a)m": both forms in one word.
        static const QRegularExpression both(QStringLiteral("(\\p{L}+)e\\(a\\)(\\p{L}*)"));
        said = replaced(said, both, [&](const QRegularExpressionMatch& match) {
            const QString masculine = match.captured(1) + u'e' + match.captured(2);
            const QString feminine = match.captured(1) + u'a' + match.captured(2);
            return sex == Sex::female ? feminine
                   : sex == Sex::male ? masculine
                                      : masculine + QStringLiteral(" lub ") + feminine;
        });
        // What is written in the masculine ("Nigdy nie paliłem", "wprowadziłbyś") is said to a
        // woman in hers.
        if (sex == Sex::female) {
            static const QRegularExpression masculine(
                QStringLiteral("(?<=\\p{L}ł)(em|eś|bym|byś)(?!\\p{L})"));
            said = replaced(said, masculine, [](const QRegularExpressionMatch& match) {
                const QString ending = match.captured(1);
                return ending.startsWith(u'e') ? u'a' + ending.mid(1) : u'a' + ending;
            });
        }
    }
    return said;
}

// Polish genitive ordinals, the day's and the year's.
QString polishOrdinal(int n)
{
    static const std::array<const char*, 10> units{"",          "pierwszego", "drugiego", "trzeciego",
                                                   "czwartego", "piątego",    "szóstego", "siódmego",
                                                   "ósmego",    "dziewiątego"};
    static const std::array<const char*, 10> teens{
        "dziesiątego", "jedenastego", "dwunastego",    "trzynastego",  "czternastego",
        "piętnastego", "szesnastego", "siedemnastego", "osiemnastego", "dziewiętnastego"};
    static const std::array<const char*, 10> tens{"",
                                                  "",
                                                  "dwudziestego",
                                                  "trzydziestego",
                                                  "czterdziestego",
                                                  "pięćdziesiątego",
                                                  "sześćdziesiątego",
                                                  "siedemdziesiątego",
                                                  "osiemdziesiątego",
                                                  "dziewięćdziesiątego"};
    if (n >= 10 && n < 20)
        return QString::fromUtf8(teens[static_cast<std::size_t>(n - 10)]);
    QString said = QString::fromUtf8(tens[static_cast<std::size_t>(n / 10)]);
    if (n % 10 != 0)
        said += (said.isEmpty() ? QString() : QStringLiteral(" ")) +
                QString::fromUtf8(units[static_cast<std::size_t>(n % 10)]);
    return said;
}

// Ukrainian: only the last word of a compound ordinal is one ("двадцять сьомого").
QString ukrainianOrdinal(int n)
{
    static const std::array<const char*, 10> units{"",        "першого", "другого", "третього", "четвертого",
                                                   "п’ятого", "шостого", "сьомого", "восьмого", "дев’ятого"};
    static const std::array<const char*, 10> teens{
        "десятого",      "одинадцятого",  "дванадцятого", "тринадцятого",   "чотирнадцятого",
        "п’ятнадцятого", "шістнадцятого", "сімнадцятого", "вісімнадцятого", "дев’ятнадцятого"};
    static const std::array<const char*, 10> tensOrdinal{"",
                                                         "",
                                                         "двадцятого",
                                                         "тридцятого",
                                                         "сорокового",
                                                         "п’ятдесятого",
                                                         "шістдесятого",
                                                         "сімдесятого",
                                                         "вісімдесятого",
                                                         "дев’яностого"};
    static const std::array<const char*, 10> tens{"",           "",          "двадцять",  "тридцять",
                                                  "сорок",      "п’ятдесят", "шістдесят", "сімдесят",
                                                  "вісімдесят", "дев’яносто"};
    if (n >= 10 && n < 20)
        return QString::fromUtf8(teens[static_cast<std::size_t>(n - 10)]);
    if (n % 10 == 0)
        return QString::fromUtf8(tensOrdinal[static_cast<std::size_t>(n / 10)]);
    const QString ten = QString::fromUtf8(tens[static_cast<std::size_t>(n / 10)]);
    return (ten.isEmpty() ? QString() : ten + u' ') +
           QString::fromUtf8(units[static_cast<std::size_t>(n % 10)]);
}

} // namespace

spoken::Sex spoken::sexOf(const std::optional<QString>& code)
{
    if (!code)
        return Sex::unknown;
    return *code == u"K" ? Sex::female : *code == u"M" ? Sex::male : Sex::unknown;
}

QString spoken::years(double value, bool signedValue, Language language)
{
    const double rounded = std::round(value * 10.0) / 10.0;
    QString said =
        withUnit(withDecimal(QString::number(std::fabs(rounded), 'f', 1), language), yearsSaid, language);
    if (signedValue && rounded != 0.0) {
        //: A figure's sign said as a word: "minus 2,1 roku".
        const QString sign = rounded < 0 ? word(language, QT_TRANSLATE_NOOP("zelvar::SpokenText", "minus"))
                                         //: A figure's sign said as a word: "plus 6,2 roku".
                                         : word(language, QT_TRANSLATE_NOOP("zelvar::SpokenText", "plus"));
        said = sign + u' ' + said;
    }
    return said;
}

QString spoken::outOf(qint64 part, qint64 whole, Language language)
{
    //: A part of a whole said aloud, where the screen shows "5 / 7": "5 of 7".
    return word(language, QT_TRANSLATE_NOOP("zelvar::SpokenText", "%1 z %2")).arg(part).arg(whole);
}

QString spoken::date(QDate day, Language language)
{
    const QLocale locale = languageLocale(language);
    // The month as a date has it ("stycznia", "січня"), not as a calendar's heading.
    const QString month = locale.monthName(day.month(), QLocale::LongFormat);
    const int year = day.year();
    switch (language) {
    case Language::pl: {
        const QString yearSaid = year >= 2001 && year < 2100
                                     ? QStringLiteral("dwa tysiące ") + polishOrdinal(year - 2000)
                                     : QString::number(year);
        return polishOrdinal(day.day()) + u' ' + month + u' ' + yearSaid + QStringLiteral(" roku");
    }
    case Language::uk: {
        const QString yearSaid = year >= 2001 && year < 2100
                                     ? QStringLiteral("дві тисячі ") + ukrainianOrdinal(year - 2000)
                                     : QString::number(year);
        return ukrainianOrdinal(day.day()) + u' ' + month + u' ' + yearSaid + QStringLiteral(" року");
    }
    case Language::en:
        break;
    }
    const int d = day.day();
    const char* suffix = (d % 100 >= 11 && d % 100 <= 13) ? "th"
                         : d % 10 == 1                    ? "st"
                         : d % 10 == 2                    ? "nd"
                         : d % 10 == 3                    ? "rd"
                                                          : "th";
    return QStringLiteral("the %1%2 of %3 %4").arg(d).arg(QLatin1String(suffix), month).arg(year);
}

QString spoken::text(const QString& shown, Language language, Sex sex)
{
    QString said = shown;
    // Whole phrases first: what a rule would say wrong, said as the language says it.
    if (language == currentLanguage()) {
        for (const Phrase& phrase : phrases()) {
            const QString written = QCoreApplication::translate(phrase.shownContext, phrase.shown);
            if (written.isEmpty() || !said.contains(written))
                continue;
            // Whole words only: "год" is also the start of "годин".
            const QString pattern = QStringLiteral("(?<!\\p{L})") + QRegularExpression::escape(written) +
                                    QStringLiteral("(?!\\p{L})");
            // Made from the phrase as this language writes it, so it cannot be made once for all.
            const QRegularExpression whole(pattern);
            said.replace(whole, // clazy:exclude=use-static-qregularexpression
                         QCoreApplication::translate(context, phrase.said));
        }
    }
    said = gendered(said, language, sex);
    said.replace(u'\n', QStringLiteral(". "));
    said.replace(QStringLiteral(" · "), QStringLiteral(", "));

    // Less than or equal, more than or equal, before a number.
    static const QRegularExpression atMost(QStringLiteral("≤\\s*(\\d+)"));
    said = replaced(said, atMost, [language](const QRegularExpressionMatch& match) {
        //: "≤5" said aloud: five or fewer.
        return word(language, QT_TRANSLATE_NOOP("zelvar::SpokenText", "%1 lub mniej")).arg(match.captured(1));
    });
    static const QRegularExpression atLeast(QStringLiteral("≥\\s*(\\d+)"));
    said = replaced(said, atLeast, [language](const QRegularExpressionMatch& match) {
        //: "≥9" said aloud: nine or more.
        return word(language, QT_TRANSLATE_NOOP("zelvar::SpokenText", "%1 lub więcej"))
            .arg(match.captured(1));
    });
    // A range of whole numbers, "7-8", "20–30".
    static const QRegularExpression range(QStringLiteral("(?<![\\d.,])(\\d+)\\s*[-–]\\s*(\\d+)(?![\\d.,])"));
    said = replaced(said, range, [language](const QRegularExpressionMatch& match) {
        //: A range said aloud, where the screen shows "7–8": "from 7 to 8" ("7 to 8 hours").
        return word(language, QT_TRANSLATE_NOOP("zelvar::SpokenText", "od %1 do %2"))
            .arg(match.captured(1), match.captured(2));
    });
    // A part of a whole, "5 / 7".
    static const QRegularExpression fraction(QStringLiteral("(\\d+)\\s*/\\s*(\\d+)"));
    said = replaced(said, fraction, [language](const QRegularExpressionMatch& match) {
        return word(language, QT_TRANSLATE_NOOP("zelvar::SpokenText", "%1 z %2"))
            .arg(match.captured(1), match.captured(2));
    });
    // A rate, "req/s": so many a second.
    static const QRegularExpression rate(QStringLiteral("(?<!\\p{L})req/(?:s|sek)(?!\\p{L})"));
    //: A service's rate limit said aloud, where the screen shows "req/s": requests a second.
    said.replace(rate, word(language, QT_TRANSLATE_NOOP("zelvar::SpokenText", "zapytań na sekundę")));
    // Two words either way, "Brak/minimalny".
    static const QRegularExpression either(QStringLiteral("(?<=\\p{L})/(?=\\p{L})"));
    said = replaced(said, either, [language](const QRegularExpressionMatch&) {
        //: Said between two words the screen parts with a slash ("Brak/minimalny"): or.
        return u' ' + word(language, QT_TRANSLATE_NOOP("zelvar::SpokenText", "lub")) + u' ';
    });
    // A slash that only sets words apart, as a question's asides: nothing to say.
    static const QRegularExpression apart(QStringLiteral("\\s*/\\s*"));
    said.replace(apart, QStringLiteral(" "));

    // A number's sign, as a word: a minus the voice would drop, a plus it would say in another
    // voice.
    static const QRegularExpression sign(QStringLiteral("(?<![\\p{L}\\d])([-−+])\\s?(?=\\d)"));
    said = replaced(said, sign, [language](const QRegularExpressionMatch& match) {
        return (match.captured(1) == u"+" ? word(language, "plus") : word(language, "minus")) + u' ';
    });
    // A number's unit, as a word in the form the number takes.
    static const QRegularExpression unit(
        QStringLiteral("(\\d+(?:[.,]\\d+)?)\\s?(kg|кг|cm|см|%|s|с|sek\\.?)(?![\\p{L}\\d])"));
    said = replaced(said, unit, [language](const QRegularExpressionMatch& match) {
        const QString figure = match.captured(1);
        const QString symbol = match.captured(2);
        const Unit& which = symbol == u"kg" || symbol == u"кг"   ? kilograms
                            : symbol == u"cm" || symbol == u"см" ? centimetres
                            : symbol == u"%"                     ? percent
                                                                 : seconds;
        return withUnit(QString(figure).replace(u',', u'.'), which, language);
    });
    // A unit alone, as a field's: what the field is counted in.
    QStringList segments = said.split(QStringLiteral(", "));
    for (QString& segment : segments)
        segment = unitAlone(segment, language);
    said = segments.join(QStringLiteral(", "));

    if (language == Language::uk) {
        // The voice names the letter "з" standing alone; "із" it says as a word.
        static const QRegularExpression with(QStringLiteral("(?<![\\p{L}’'])([зЗ])(?![\\p{L}’'])"));
        said = replaced(said, with, [](const QRegularExpressionMatch& match) {
            return match.captured(1) == u"З" ? QStringLiteral("Із") : QStringLiteral("із");
        });
    }
    if (language == Language::pl) {
        // "tk. tłuszczowej", the tissue abbreviated wherever a finding names it.
        static const QRegularExpression tissue(
            QStringLiteral("(?<!\\p{L})([Tt])k\\.\\s+tłuszczow(a|ej)(?!\\p{L})"));
        said = replaced(said, tissue, [](const QRegularExpressionMatch& match) {
            return match.captured(1) + (match.captured(2) == u"a" ? QStringLiteral("kanka tłuszczowa")
                                                                  : QStringLiteral("kanki tłuszczowej"));
        });
        static const QRegularExpression decimalPoint(QStringLiteral("(\\d)\\.(\\d)"));
        said.replace(decimalPoint, QStringLiteral("\\1,\\2"));
    }
    return said.simplified();
}

QString spoken::tile(const ZelvarResult& result, std::size_t tile, const QString& age, Language language,
                     Sex sex)
{
    const TileText& which = tileTexts().at(tile);
    QString value;
    switch (which.figure) {
    case TileFigure::practices:
        value = outOf(result.practices, static_cast<qint64>(practiceCount), language);
        break;
    case TileFigure::age: {
        bool whole = false;
        const int n = age.trimmed().toInt(&whole);
        value = whole && n >= 0 && n < 1000000 ? counted("%n lat", "an age said aloud", n)
                                               : text(age, language, sex);
        break;
    }
    case TileFigure::zelvar:
        value = years(result.zelvar, false, language);
        break;
    case TileFigure::potential:
        value = years(result.potential, false, language);
        break;
    case TileFigure::addYears:
        value = years(result.add_years, true, language);
        break;
    case TileFigure::potentialAddYears:
        value = years(result.pot_add_years, true, language);
        break;
    }
    return text(resultText(which.label), language, sex) + QStringLiteral(": ") + value;
}

QString spoken::chartLine(const ZelvarResult& result, std::size_t line, Language language, Sex sex)
{
    const std::optional<Contributions>& parts = result.contributions;
    if (!parts || line >= ContributionsChart::lineCount)
        return {};
    std::array<double, ContributionsChart::lineCount> values{};
    values.front() = parts->base;
    values[1] = parts->weight;
    for (const Habit habit : allHabits)
        values[2 + indexOf(habit)] = parts->habits[indexOf(habit)];
    values.back() = result.add_years;
    return text(ContributionsChart::labels()[line], language, sex) + QStringLiteral(": ") +
           years(values[line], true, language);
}

QStringList spoken::result(const ZelvarResult& result, const QString& age, Language language, Sex sex)
{
    QStringList said;
    const std::vector<std::size_t> announced = announcedTiles();
    for (const std::size_t place : announced)
        said << tile(result, place, age, language, sex);
    for (std::size_t place = 0; place < tileCount; ++place) {
        if (std::find(announced.begin(), announced.end(), place) == announced.end())
            said << tile(result, place, age, language, sex);
    }
    if (result.contributions) {
        said << ContributionsChart::heading();
        for (std::size_t line = 0; line < ContributionsChart::lineCount; ++line)
            said << chartLine(result, line, language, sex);
    }
    const QStringList good = goodHabitLines(result);
    if (!good.isEmpty()) {
        said << goodListHeading();
        for (const QString& line : good)
            said << text(line, language, sex);
    }
    const QStringList improve = improvementLines(result);
    if (!improve.isEmpty()) {
        said << improveListHeading();
        for (const QString& line : improve)
            said << text(line, language, sex);
    }
    return said;
}

QStringList spoken::phoneCode(const ZelvarResult& result, const QString& age, const QString& codeText,
                              QDate day, Language language, Sex sex)
{
    const auto line = [](const char* source) {
        return QCoreApplication::translate("zelvar::ResultCard", source);
    };
    bool whole = false;
    const int n = age.trimmed().toInt(&whole);
    QStringList said{
        QStringLiteral("Zelvar, ") + date(day, language),
        line("Wiek zdrowia: %1").arg(years(result.zelvar, false, language)),
        line("Możliwy wiek zdrowia: %1").arg(years(result.potential, false, language)),
        line("Twój wiek: %1")
            .arg(whole && n >= 0 && n < 1000000 ? counted("%n lat", "an age said aloud", n)
                                                : text(age, language, sex)),
        line("Lata życia: %1 (możliwe %2)")
            .arg(years(result.add_years, true, language), years(result.pot_add_years, true, language)),
        text(line("Dobre nawyki: %1 z %2").arg(result.practices).arg(practiceCount), language, sex)};
    // Past the figures the card's own lines (the practices to improve, as many as the code
    // holds), said as they are written.
    const QStringList lines = codeText.split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = said.size(); i < lines.size(); ++i)
        said << text(lines[i], language, sex);
    return said;
}

} // namespace zelvar
