/*
 * Sets text looks on widgets in design units, passing each size and colour through look only when
 * it is applied. The unconverted values stay on the widget as dynamic properties, so restyling
 * starts from them again and repeated calls never compound the scaling.
 */
#include "text_style.h"

#include "look.h"
#include "plain_label.h"

namespace zelvar {

namespace {

constexpr const char* designedPixels = "zelvarTextPixels";
constexpr const char* designedColour = "zelvarTextColour";

void applyPixels(QWidget* widget, int designed)
{
    QFont font = widget->font();
    font.setPixelSize(look::textPx(designed));
    widget->setFont(font);
}

void applyColour(QWidget* widget, const QColor& designed)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, look::ink(designed));
    // Labels draw with WindowText and entry fields with Text, so both roles get the colour.
    palette.setColor(QPalette::Text, look::ink(designed));
    widget->setPalette(palette);
}

} // namespace

void applyTextStyle(QWidget* widget, const TextStyle& style)
{
    QFont font = widget->font();
    font.setWeight(style.weight);
    font.setItalic(style.italic);
    widget->setFont(font);
    // Reads the font back from the widget, so the weight and slant set above survive.
    setTextPixels(widget, style.pixelSize);
    if (style.color.isValid()) {
        widget->setProperty(designedColour, style.color);
        applyColour(widget, style.color);
    }
}

void setTextPixels(QWidget* widget, int designed)
{
    widget->setProperty(designedPixels, designed);
    applyPixels(widget, designed);
}

void restyleText(QWidget* widget)
{
    const QVariant pixels = widget->property(designedPixels);
    // A property never set reads as an invalid QVariant, which toInt() would turn into size 0.
    if (pixels.isValid())
        applyPixels(widget, pixels.toInt());
    const QVariant colour = widget->property(designedColour);
    if (colour.isValid())
        applyColour(widget, colour.value<QColor>());
}

QLabel* plainLabel(const QString& text, const TextStyle& style, QWidget* parent)
{
    auto* label = new PlainLabel(text, parent);
    applyTextStyle(label, style);
    return label;
}

} // namespace zelvar
