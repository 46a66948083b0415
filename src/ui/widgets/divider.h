#pragma once

#include <QFrame>

namespace zelvar {

// A thin line between parts of a screen, coloured by the style sheet.
class Divider : public QFrame
{
    Q_OBJECT

public:
    explicit Divider(Qt::Orientation orientation, QWidget* parent = nullptr);
};

} // namespace zelvar
