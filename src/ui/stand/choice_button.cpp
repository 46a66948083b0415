#include "choice_button.h"

#include "ui/widgets/metrics.h"

namespace zelvar {

ChoiceButton::ChoiceButton(QWidget* parent) : QPushButton(parent)
{
    setObjectName(QStringLiteral("choice"));
    setCheckable(true);
    setAutoExclusive(true);
    // Tab reaches it; a tap leaves the cursor where it is, and the keys with it.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ChoiceButton::showChosen(bool chosen)
{
    if (chosen == isChecked())
        return;
    // An auto-exclusive button that is checked ignores being unchecked.
    setAutoExclusive(false);
    setChecked(chosen);
    setAutoExclusive(true);
}

} // namespace zelvar
