/*
 * Turns a TextStyle into a widget's font and palette, and builds plain-text labels already styled.
 */
#include "text_style.h"

#include "metrics.h"
#include "plain_label.h"

namespace zelvar {

void applyTextStyle(QWidget* widget, const TextStyle& style)
{
    // Starting from the widget's own font keeps its family, which the style does not name.
    QFont font = widget->font();
    font.setPixelSize(px(style.pixelSize));
    font.setWeight(style.weight);
    font.setItalic(style.italic);
    widget->setFont(font);
    // An invalid colour leaves the palette as it was.
    if (style.color.isValid()) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, style.color);
        palette.setColor(QPalette::Text, style.color);
        widget->setPalette(palette);
    }
}

QLabel* plainLabel(const QString& text, const TextStyle& style, QWidget* parent)
{
    auto* label = new PlainLabel(text, parent);
    applyTextStyle(label, style);
    return label;
}

} // namespace zelvar
