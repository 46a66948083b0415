#pragma once

#include <QBoxLayout>

namespace zelvar {

// A column with no margins of its own: the widget it lays out sits inside someone else's.
inline QVBoxLayout* bareColumn(QWidget* widget, int spacing = 0)
{
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

} // namespace zelvar
