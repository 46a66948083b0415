/*
 * Fills its whole rectangle with one colour, so the one-pixel size fixed at construction, across
 * the orientation, is the line's thickness.
 */
#include "divider.h"

#include <QPainter>

namespace zelvar {

Divider::Divider(Qt::Orientation orientation, QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("divider"));
    if (orientation == Qt::Horizontal)
        setFixedHeight(1);
    else
        setFixedWidth(1);
}

void Divider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Mid));
}

} // namespace zelvar
