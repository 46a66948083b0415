#pragma once

#include <QPushButton>

namespace zelvar {

// An answer as large as a finger wants it: the whole width of its step, at least 64 pixels high,
// its words wrapping. Checkable and auto-exclusive within its group, so that a screen reader hears
// a radio button; the check only follows the answer the state holds.
class ChoiceButton : public QPushButton
{
    Q_OBJECT

public:
    static constexpr int minimumHeight = 64;

    explicit ChoiceButton(QWidget* parent = nullptr);

    // Shows the answer as chosen or not, without reporting a choice.
    void showChosen(bool chosen);

protected:
    void nextCheckState() override {}
};

} // namespace zelvar
