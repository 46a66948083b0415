#include "home_screen.h"

namespace zelvar {

HomeScreen::HomeScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("homeScreen"));
}

} // namespace zelvar
