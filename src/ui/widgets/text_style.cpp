#include "text_style.h"

#include <QLabel>

namespace zelvar {

void applyTextStyle(QWidget* widget, const TextStyle& style)
{
    QFont font = widget->font();
    font.setPixelSize(style.pixelSize);
    font.setWeight(style.weight);
    font.setItalic(style.italic);
    widget->setFont(font);
    if (style.color.isValid()) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, style.color);
        palette.setColor(QPalette::Text, style.color);
        widget->setPalette(palette);
    }
}

QLabel* plainLabel(const QString& text, const TextStyle& style, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    applyTextStyle(label, style);
    return label;
}

} // namespace zelvar
