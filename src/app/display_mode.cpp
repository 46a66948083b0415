/*
 * Gives each display mode a fixed, untranslated text, such as "DisplayMode.klasyczny".
 */
#include "display_mode.h"

namespace zelvar {

QString displayModeText(DisplayMode mode)
{
    switch (mode) {
    case DisplayMode::standardowy:
        return QStringLiteral("DisplayMode.standardowy");
    case DisplayMode::zKalkulatorami:
        return QStringLiteral("DisplayMode.zKalkulatorami");
    case DisplayMode::klasyczny:
        return QStringLiteral("DisplayMode.klasyczny");
    }
    // Getting here is undefined behaviour, so a new mode needs its own case above.
    Q_UNREACHABLE();
}

} // namespace zelvar
