/*
 * Fixes the thickness at one pixel and leaves the length to the layout.
 */
#include "divider.h"

namespace zelvar {

Divider::Divider(Qt::Orientation orientation, QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("divider"));
    setAttribute(Qt::WA_StyledBackground);
    if (orientation == Qt::Horizontal)
        setFixedHeight(1);
    else
        setFixedWidth(1);
}

} // namespace zelvar
