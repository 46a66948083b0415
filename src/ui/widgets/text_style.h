#pragma once

#include "colors.h"

#include <QColor>
#include <QFont>

class QLabel;
class QWidget;

namespace zelvar {

struct TextStyle
{
    int pixelSize = 14;
    QFont::Weight weight = QFont::Normal;
    QColor color = {}; // the palette's own text colour when invalid
    bool italic = false;

    // The same look in another colour.
    [[nodiscard]] TextStyle in(const QColor& other) const
    {
        TextStyle style = *this;
        style.color = other;
        return style;
    }
};

// The few looks of text on both screens, named for where they appear.
namespace textStyles {
inline const TextStyle body{};
inline const TextStyle label{.weight = QFont::Medium, .color = colors::black87};
inline const TextStyle unit{.color = colors::grey700};
inline const TextStyle question{.pixelSize = 12, .color = colors::grey700};
inline const TextStyle legend{.pixelSize = 12, .color = colors::grey700};
inline const TextStyle legendChosen{.pixelSize = 12, .weight = QFont::Bold, .color = colors::green800};
inline const TextStyle sexCaption{.pixelSize = 13, .color = colors::green800, .italic = true};
inline const TextStyle caption{.pixelSize = 13, .color = colors::grey700};
inline const TextStyle smallNote{.pixelSize = 11, .color = colors::grey700, .italic = true};
inline const TextStyle heading{.pixelSize = 16, .weight = QFont::Bold};
inline const TextStyle title{.pixelSize = 20, .weight = QFont::Bold};
inline const TextStyle entryTitle{.pixelSize = 16};
inline const TextStyle tileCaption{.pixelSize = 13, .weight = QFont::Bold};
inline const TextStyle nameHeading{.pixelSize = 18, .weight = QFont::Bold};
inline const TextStyle tip{.pixelSize = 13, .color = Qt::white};
} // namespace textStyles

// Gives a widget a font size, weight and colour, the colour through its palette. The size and
// colour are kept with the widget, so that the look of large text (look.h) can give them again.
void applyTextStyle(QWidget* widget, const TextStyle& style);
// Gives a widget's font a designed pixel size, kept as above.
void setTextPixels(QWidget* widget, int designed);
// The size and colour a widget was given, at the current look; nothing for a widget given none.
void restyleText(QWidget* widget);

// A label for text that may come from outside: never read as markup.
[[nodiscard]] QLabel* plainLabel(const QString& text, const TextStyle& style, QWidget* parent = nullptr);

} // namespace zelvar
