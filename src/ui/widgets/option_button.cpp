/*
 * Builds the radio button and gives it a pointing-hand cursor.
 */
#include "option_button.h"

namespace zelvar {

OptionButton::OptionButton(const QString& text, QWidget* parent) : QRadioButton(text, parent)
{
    setCursor(Qt::PointingHandCursor);
}

} // namespace zelvar
