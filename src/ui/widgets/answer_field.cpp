/*
 * Draws a centred input with a rounded frame of its own and a hint that shows only while the text
 * is empty. Painting goes from the frame to the base field to the hint. hintFits measures with the
 * same font and area that the painting uses, so the two agree.
 */
#include "answer_field.h"

#include "look.h"
#include "metrics.h"
#include "text_style.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>

namespace zelvar {

AnswerField::AnswerField(QWidget* parent) : EntryField(FieldKind::answer, parent)
{
    setAlignment(Qt::AlignCenter);
    // The box is paintEvent's, in the field's greens.
    setFixedWidth(px(fieldWidth));
}

void AnswerField::showText(const QString& shown)
{
    // Setting an equal text again would move the cursor and drop the selection.
    if (text() == shown)
        return;
    const QSignalBlocker quiet(this);
    setText(shown);
}

void AnswerField::setHint(const QString& hint)
{
    if (m_hint == hint)
        return;
    m_hint = hint;
    update();
}

QRect AnswerField::hintArea() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    // Two pixels come off each side of the style's contents area.
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this).adjusted(2, 0, -2, 0);
}

QFont AnswerField::hintFont() const
{
    QFont font = this->font();
    font.setPixelSize(look::textPx(textStyles::smallNote.pixelSize));
    font.setItalic(true);
    return font;
}

bool AnswerField::hintFits() const
{
    return QFontMetrics(hintFont()).horizontalAdvance(m_hint) <= hintArea().width();
}

void AnswerField::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before the base class opens its own on the same
        // widget.
        QPainter frame(this);
        frame.setRenderHint(QPainter::Antialiasing);
        // Filled green 50, outlined green 400; focused, a 2 wide line of green 700.
        const qreal line = hasFocus() ? 2.0 : 1.0;
        frame.setPen(QPen(hasFocus() ? colors::green700 : colors::green400, line));
        frame.setBrush(colors::green50);
        // The pen is centred on the path, so the rectangle shrinks by half the line: 1 for the
        // focused width of 2, 0.5 otherwise. The outer half would be clipped without it.
        frame.drawRoundedRect(QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2), 4, 4);
    }
    EntryField::paintEvent(event);
    if (!text().isEmpty() || m_hint.isEmpty())
        return;
    const QRect area = hintArea();
    QPainter painter(this);
    painter.setFont(hintFont());
    painter.setPen(textStyles::smallNote.color);
    painter.drawText(area, Qt::AlignCenter,
                     painter.fontMetrics().elidedText(m_hint, Qt::ElideRight, area.width()));
}

} // namespace zelvar
