#pragma once

#include <QColor>
#include <QFont>

class QLabel;
class QWidget;

namespace zelvar {

struct TextStyle
{
    int pixelSize = 14;
    QFont::Weight weight = QFont::Normal;
    QColor color; // the palette's own text colour when invalid
    bool italic = false;
};

// Gives a widget a font size, weight and colour, the colour through its palette.
void applyTextStyle(QWidget* widget, const TextStyle& style);

// A label for text that may come from outside: never read as markup.
[[nodiscard]] QLabel* plainLabel(const QString& text, const TextStyle& style, QWidget* parent = nullptr);

} // namespace zelvar
