#include "result_texts.h"

#include "ui/entry/question_table.h"
#include "ui/visitor/form_field.h"
#include "ui/widgets/translations.h"

#include <algorithm>
#include <QCoreApplication>
#include <string_view>
#include <unordered_set>

namespace zelvar {

namespace {

struct PracticeTexts
{
    const char* improvement;
    const char* good;
};

// What to improve and what is already good, for each practice in the order of practiceKeys():
// a healthy weight, then the habits.
const std::array<PracticeTexts, practiceCount> practiceTexts{{
    {QT_TRANSLATE_NOOP("zelvar::ResultTexts", "Zadbaj o prawidłową wagę ciała"),
     QT_TRANSLATE_NOOP("zelvar::ResultTexts", "Prawidłowa waga")},
    {QT_TRANSLATE_NOOP("zelvar::ResultTexts", "Wysypiaj się (7–8 godzin)"),
     QT_TRANSLATE_NOOP("zelvar::ResultTexts", "Wystarczająca ilość snu")},
    {QT_TRANSLATE_NOOP("zelvar::ResultTexts", "Wprowadź regularny ruch"),
     QT_TRANSLATE_NOOP("zelvar::ResultTexts", "Regularny ruch")},
    //: Advice to a smoker; then a good habit: the visitor does not smoke (never did, or has given up).
    {QT_TRANSLATE_NOOP("zelvar::ResultTexts", "Rzuć palenie"),
     QT_TRANSLATE_NOOP("zelvar::ResultTexts", "Niepalenie tytoniu")},
    {QT_TRANSLATE_NOOP("zelvar::ResultTexts", "Ogranicz alkohol"),
     QT_TRANSLATE_NOOP("zelvar::ResultTexts", "Brak/minimalny alkohol")},
    {QT_TRANSLATE_NOOP("zelvar::ResultTexts", "Jedz codziennie pożywne śniadanie"),
     QT_TRANSLATE_NOOP("zelvar::ResultTexts", "Pożywne śniadanie codziennie")},
    {QT_TRANSLATE_NOOP("zelvar::ResultTexts", "Ogranicz przekąski między posiłkami"),
     QT_TRANSLATE_NOOP("zelvar::ResultTexts", "Brak przekąsek między posiłkami")},
}};

QString improvementText(const std::string& key)
{
    for (std::size_t i = 0; i < practiceCount; ++i) {
        if (key == practiceKeys()[i])
            return resultText(practiceTexts[i].improvement);
    }
    return QString::fromStdString(key);
}

} // namespace

const std::array<TileText, tileCount>& tileTexts()
{
    static const std::array<TileText, tileCount> texts{{
        //: A result tile's caption: how many of the seven health practices the visitor follows.
        {TileFigure::practices, "practicesTile",
         QT_TRANSLATE_NOOP("zelvar::ResultTexts", "Ilość Twoich dobrych nawyków"),
         //: The tile's explanation, read alone (a tooltip, a tap, a screen reader): a whole
         //: sentence in the translation, though the Polish goes on from the caption.
         QT_TRANSLATE_NOOP("zelvar::ResultTexts", "dotyczących zdrowia"),
         [](const ZelvarResult& result, const QString&) {
             return QString::number(result.practices) + QStringLiteral(" / ") +
                    QString::number(practiceCount);
         },
         4},
        //: A result tile's caption: the visitor's age in years.
        {TileFigure::age, "ageTile", QT_TRANSLATE_NOOP("zelvar::ResultTexts", "Twój wiek"),
         //: The tile's explanation, read alone: a whole sentence in the translation.
         QT_TRANSLATE_NOOP("zelvar::ResultTexts", "wynikający z aktu urodzenia"),
         [](const ZelvarResult&, const QString& age) {
             const QString trimmed = age.trimmed();
             return trimmed.isEmpty() ? QStringLiteral("–") : trimmed;
         },
         0},
        //: The main result's caption: the age of the visitor's health.
        {TileFigure::zelvar, "zelvarTile", QT_TRANSLATE_NOOP("zelvar::ResultTexts", "Wiek Twojego zdrowia"),
         //: The tile's explanation, read alone: a whole sentence in the translation.
         QT_TRANSLATE_NOOP("zelvar::ResultTexts", "wynikający z nawyków składających się na styl życia"),
         [](const ZelvarResult& result, const QString&) { return formatNumber(result.zelvar, false); }, 1},
        //: A result tile's caption: the age the visitor's health could have.
        {TileFigure::potential, "potentialTile",
         QT_TRANSLATE_NOOP("zelvar::ResultTexts", "Potencjalny wiek Twojego zdrowia"),
         //: The tile's explanation, read alone: a whole sentence in the translation.
         QT_TRANSLATE_NOOP("zelvar::ResultTexts", "jeżeli wprowadziłbyś w życie wszystkie siedem zasad"),
         [](const ZelvarResult& result, const QString&) { return formatNumber(result.potential, false); }, 2},
        {TileFigure::addYears, "addYearsTile",
         QT_TRANSLATE_NOOP("zelvar::ResultTexts", "Dodatkowe lata życia"),
         QT_TRANSLATE_NOOP(
             "zelvar::ResultTexts",
             "Ilość lat o jakie Twoje życie będzie przedłużone lub skrócone w porównaniu ze średnią"),
         [](const ZelvarResult& result, const QString&) { return formatNumber(result.add_years, true); }, 3},
        {TileFigure::potentialAddYears, "potAddYearsTile",
         QT_TRANSLATE_NOOP("zelvar::ResultTexts", "Potencjalnie dodatkowe lata życia"),
         QT_TRANSLATE_NOOP("zelvar::ResultTexts",
                           "Liczba lat o które Twoje życie mogłoby być przedłużone jeżeli praktykowałbyś "
                           "wszystkie siedem zasad."),
         [](const ZelvarResult& result, const QString&) { return formatNumber(result.pot_add_years, true); },
         0},
    }};
    return texts;
}

QString formatNumber(double value, bool signedValue)
{
    const QString text = QString::number(value, 'f', 1).replace(u'.', resultDecimal());
    return signedValue && value > 0.0 ? QStringLiteral("+") + text : text;
}

QString resultText(const char* source)
{
    return QCoreApplication::translate("zelvar::ResultTexts", source);
}

QString practiceShortName(std::string_view key)
{
    if (key == practiceKeys().front())
        return fieldText(personalFieldInfo(FormField::weight).label);
    for (const Habit habit : allHabits) {
        if (habitInfo(habit).key == key)
            return questionText(questionConfig(habit).label);
    }
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

QString goodListHeading()
{
    return QCoreApplication::translate("zelvar::ResultTexts", "Już robisz dobrze:");
}

QString improveListHeading()
{
    return QCoreApplication::translate("zelvar::ResultTexts", "Do poprawy:");
}

std::array<QString, tileCount> tileValues(const ZelvarResult& result, const QString& age)
{
    std::array<QString, tileCount> values;
    for (std::size_t i = 0; i < tileCount; ++i)
        values[i] = tileTexts()[i].value(result, age);
    return values;
}

std::vector<std::size_t> announcedTiles()
{
    std::vector<std::size_t> tiles;
    for (std::size_t i = 0; i < tileCount; ++i) {
        if (tileTexts()[i].announced > 0)
            tiles.push_back(i);
    }
    std::sort(tiles.begin(), tiles.end(), [](std::size_t a, std::size_t b) {
        return tileTexts()[a].announced < tileTexts()[b].announced;
    });
    return tiles;
}

bool isGood(const ZelvarResult& result, std::size_t practice)
{
    const auto& keys = result.recommendations;
    return std::find(keys.begin(), keys.end(), practiceKeys()[practice]) == keys.end();
}

QString goodHabitText(std::size_t practice)
{
    return resultText(practiceTexts[practice].good);
}

QStringList goodHabitLines(const ZelvarResult& result)
{
    QStringList lines;
    for (std::size_t i = 0; i < practiceCount; ++i) {
        if (isGood(result, i))
            lines << goodHabitText(i);
    }
    return lines;
}

QStringList improvementLines(const ZelvarResult& result)
{
    QStringList lines;
    std::unordered_set<std::string_view> seen;
    for (const std::string& key : result.recommendations) {
        if (!seen.insert(key).second)
            continue;
        if (lines.size() == maxImprovementLines) {
            lines << QStringLiteral("…");
            break;
        }
        lines << improvementText(key);
    }
    return lines;
}

} // namespace zelvar
