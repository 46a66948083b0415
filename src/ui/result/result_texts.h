#pragma once

#include "core/habit.h"
#include "core/zelvar_result.h"

#include <array>
#include <QString>
#include <QStringList>
#include <vector>

namespace zelvar {

// Which figure of the result a tile shows.
enum class TileFigure
{
    practices,
    age,
    zelvar,
    potential,
    addYears,
    potentialAddYears,
};

// One tile of a result, for the panel, the card and what a screen reader hears alike; the label
// and the explanation are source texts of resultText().
struct TileText
{
    TileFigure figure;
    const char* objectName;
    const char* label;
    const char* explanation;
    // The value as the tile shows it, from the result and the age as typed.
    QString (*value)(const ZelvarResult& result, const QString& age);
    // Where the tile comes in the announcement of a new result, from 1; 0: not announced.
    int announced;
};

// The six tiles, left then right, row by row; the third is the one highlighted.
inline constexpr std::size_t tileCount = 6;
inline constexpr std::size_t highlightedTile = 2;
[[nodiscard]] const std::array<TileText, tileCount>& tileTexts();

// The six values as the tiles show them: "5 / 7", the age as typed (or "–"), one decimal,
// signed for the two year values.
[[nodiscard]] std::array<QString, tileCount> tileValues(const ZelvarResult& result, const QString& age);
// The tiles a new result's announcement names, in the order it names them.
[[nodiscard]] std::vector<std::size_t> announcedTiles();

// "+2.0", "0.0", "-3.4": one decimal in the language's form, a plus only above zero when signed.
[[nodiscard]] QString formatNumber(double value, bool signedValue);

// What is already good, in the order of the practices, and what to improve, in the result's
// own order, each key once and at most maxImprovementLines lines before a "…".
inline constexpr qsizetype maxImprovementLines = 16;
[[nodiscard]] QStringList goodHabitLines(const ZelvarResult& result);
[[nodiscard]] QStringList improvementLines(const ZelvarResult& result);
// Whether the practice at this index of practiceKeys() is already good.
[[nodiscard]] bool isGood(const ZelvarResult& result, std::size_t practice);
[[nodiscard]] QString goodHabitText(std::size_t practice);

// A practice in a word or two, as its question or field is labelled ("Sen", "Waga"), for texts
// that have room for no more; the key itself for one unknown.
[[nodiscard]] QString practiceShortName(std::string_view key);

// The headings of the two lists, on the panel, the card and the summary for a phone alike.
[[nodiscard]] QString goodListHeading();
[[nodiscard]] QString improveListHeading();
// A tile's label or explanation (TileText) in the language on screen.
[[nodiscard]] QString resultText(const char* source);

} // namespace zelvar
