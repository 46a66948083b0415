#pragma once

#include <QFrame>

namespace zelvar {

// A thin line between parts of a screen, in the palette's colour for such lines.
class Divider : public QFrame
{
    Q_OBJECT

public:
    explicit Divider(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zelvar
