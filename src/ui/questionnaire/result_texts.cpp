#include "result_texts.h"

#include <algorithm>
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
    {"Zadbaj o prawidłową wagę ciała", "Prawidłowa waga"},
    {"Wysypiaj się (7–8 godzin)", "Wystarczająca ilość snu"},
    {"Wprowadź regularny ruch", "Regularny ruch"},
    {"Rzuć palenie", "Niepalenie tytoniu"},
    {"Ogranicz alkohol", "Brak/minimalny alkohol"},
    {"Jedz codziennie pożywne śniadanie", "Pożywne śniadanie codziennie"},
    {"Ogranicz przekąski między posiłkami", "Brak przekąsek między posiłkami"},
}};

QString improvementText(const std::string& key)
{
    for (std::size_t i = 0; i < practiceCount; ++i) {
        if (key == practiceKeys()[i])
            return QString::fromUtf8(practiceTexts[i].improvement);
    }
    return QString::fromStdString(key);
}

} // namespace

const std::array<TileText, tileCount>& tileTexts()
{
    static const std::array<TileText, tileCount> texts{{
        {"practicesTile", "Ilość Twoich dobrych nawyków", "dotyczących zdrowia"},
        {"ageTile", "Twój wiek", "wynikający z aktu urodzenia"},
        {"zelvarTile", "Wiek Twojego zdrowia", "wynikający z nawyków składających się na styl życia"},
        {"potentialTile", "Potencjalny wiek Twojego zdrowia",
         "jeżeli wprowadziłbyś w życie wszystkie siedem zasad"},
        {"addYearsTile", "Dodatkowe lata życia",
         "Ilość lat o jakie Twoje życie będzie przedłużone lub skrócone w porównaniu ze średnią"},
        {"potAddYearsTile", "Potencjalnie dodatkowe lata życia",
         "Liczba lat o które Twoje życie mogłoby być przedłużone jeżeli praktykowałbyś wszystkie siedem "
         "zasad."},
    }};
    return texts;
}

QString formatNumber(double value, bool signedValue)
{
    const QString text = QString::number(value, 'f', 1);
    return signedValue && value > 0.0 ? QStringLiteral("+") + text : text;
}

std::array<QString, tileCount> tileValues(const ZelvarResult& result, const QString& age)
{
    const QString trimmedAge = age.trimmed();
    return {QString::number(result.practices) + QStringLiteral(" / ") + QString::number(practiceCount),
            trimmedAge.isEmpty() ? QStringLiteral("–") : trimmedAge,
            formatNumber(result.zelvar, false),
            formatNumber(result.potential, false),
            formatNumber(result.add_years, true),
            formatNumber(result.pot_add_years, true)};
}

bool isGood(const ZelvarResult& result, std::size_t practice)
{
    const auto& keys = result.recommendations;
    return std::find(keys.begin(), keys.end(), practiceKeys()[practice]) == keys.end();
}

QString goodHabitText(std::size_t practice)
{
    return QString::fromUtf8(practiceTexts[practice].good);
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
