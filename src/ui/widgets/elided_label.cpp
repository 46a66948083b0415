/*
 * Keeps the whole text in m_full and hands QLabel a cut copy, made anew when the text, size or
 * font changes. The size hint is measured on m_full, so cutting the text does not shrink it.
 */
#include "elided_label.h"

#include <QEvent>

namespace zelvar {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void ElidedLabel::setFullText(const QString& text)
{
    if (text == m_full && !text.isEmpty())
        return;
    m_full = text;
    setToolTip(text);
    setAccessibleName(text);
    elide();
    // The cut text can stay the same while the hint changes, so the layout is told here.
    updateGeometry();
}

QSize ElidedLabel::minimumSizeHint() const
{
    return {0, fontMetrics().height()};
}

QSize ElidedLabel::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(m_full), fontMetrics().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // A new font changes the text's width without any resize.
    if (event->type() == QEvent::FontChange)
        elide();
}

void ElidedLabel::elide()
{
    // Until the label has its width, or while the whole text fits, there is nothing to cut.
    const int width = contentsRect().width();
    if (!testAttribute(Qt::WA_Resized) || width <= 0) {
        setText(m_full);
        return;
    }
    setText(fontMetrics().elidedText(m_full, Qt::ElideRight, width));
}

} // namespace zelvar
