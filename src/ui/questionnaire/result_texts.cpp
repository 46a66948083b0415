/*
 * Turns a computed result into the Polish texts a visitor reads: tile values, habits kept and
 * habits to improve. Two tables drive it: one pairs each practice with its wording by position,
 * the other gives each tile a function that formats its value. A practice counts as kept when its
 * key is absent from the result's recommendations, so the good list and the improvement list both
 * derive from that one field. Nothing is kept between calls except the tables.
 */
#include "result_texts.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

namespace zelvar {

namespace {

// Both texts are UTF-8 bytes, so they must be read through QString::fromUtf8 for the Polish
// letters to survive.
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

// Finds the key's position in practiceKeys() and takes the text at the same index, so reordering
// one table without the other would mislabel habits. An unknown key is shown as it is rather than
// dropped.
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
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference. The last number of each entry is its announcement rank, with 0 for a tile that is
    // not announced.
    static const std::array<TileText, tileCount> texts{{
        {"practicesTile", "Ilość Twoich dobrych nawyków", "dotyczących zdrowia",
         [](const ZelvarResult& result, const QString&) {
             return QString::number(result.practices) + QStringLiteral(" / ") +
                    QString::number(practiceCount);
         },
         4},
        {"ageTile", "Twój wiek", "wynikający z aktu urodzenia",
         [](const ZelvarResult&, const QString& age) {
             // An age of only spaces counts as missing and gives the dash; " 42 " gives "42".
             const QString trimmed = age.trimmed();
             return trimmed.isEmpty() ? QStringLiteral("–") : trimmed;
         },
         0},
        {"zelvarTile", "Wiek Twojego zdrowia", "wynikający z nawyków składających się na styl życia",
         [](const ZelvarResult& result, const QString&) { return formatNumber(result.zelvar, false); }, 1},
        {"potentialTile", "Potencjalny wiek Twojego zdrowia",
         "jeżeli wprowadziłbyś w życie wszystkie siedem zasad",
         [](const ZelvarResult& result, const QString&) { return formatNumber(result.potential, false); }, 2},
        {"addYearsTile", "Dodatkowe lata życia",
         "Ilość lat o jakie Twoje życie będzie przedłużone lub skrócone w porównaniu ze średnią",
         [](const ZelvarResult& result, const QString&) { return formatNumber(result.add_years, true); }, 3},
        {"potAddYearsTile", "Potencjalnie dodatkowe lata życia",
         "Liczba lat o które Twoje życie mogłoby być przedłużone jeżeli praktykowałbyś wszystkie siedem "
         "zasad.",
         [](const ZelvarResult& result, const QString&) { return formatNumber(result.pot_add_years, true); },
         0},
    }};
    return texts;
}

QString formatNumber(double value, bool signedValue)
{
    // A negative value already carries its minus here, so only the plus has to be added.
    const QString text = QString::number(value, 'f', 1);
    return signedValue && value > 0.0 ? QStringLiteral("+") + text : text;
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
    // The ranks 1, 2, 3 and 4 belong to tiles 2, 3, 4 and 0, so the result is {2, 3, 4, 0}. Ranks
    // must stay distinct, as std::sort leaves the order of equal ones open.
    std::sort(tiles.begin(), tiles.end(), [](std::size_t a, std::size_t b) {
        return tileTexts()[a].announced < tileTexts()[b].announced;
    });
    return tiles;
}

// The index is not checked: it must be below practiceCount. With no recommendations every practice
// is good.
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
    // The views point into the result's own strings, which outlive this set.
    std::unordered_set<std::string_view> seen;
    for (const std::string& key : result.recommendations) {
        if (!seen.insert(key).second)
            continue;
        // Tested only once another distinct key has turned up, so the ellipsis means something was
        // really left out; a list of exactly maxImprovementLines gets none. The returned list can
        // thus be one line longer than that limit.
        if (lines.size() == maxImprovementLines) {
            lines << QStringLiteral("…");
            break;
        }
        lines << improvementText(key);
    }
    return lines;
}

} // namespace zelvar
