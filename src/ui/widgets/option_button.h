#pragma once

#include <QRadioButton>

namespace zelvar {

// A radio button whose mark only follows the answer held by the screen: a click reports the
// choice and leaves the mark to the next refresh. Auto-exclusive within its parent, so that a
// screen reader hears a radio button and the arrow keys move within its question only.
class OptionButton : public QRadioButton
{
    Q_OBJECT

public:
    OptionButton(const QString& text, QWidget* parent = nullptr);

protected:
    void nextCheckState() override {}
    // The whole button answers a touch, not only its mark and caption.
    [[nodiscard]] bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace zelvar
