/*
 * Turns a display mode into its names and back. The reverse lookup compares text with what
 * displayModeName() returns, so both directions share one spelling.
 */
#include "display_mode.h"

namespace zelvar {

QString displayModeName(DisplayMode mode)
{
    switch (mode) {
    case DisplayMode::standardowy:
        return QStringLiteral("standardowy");
    case DisplayMode::zKalkulatorami:
        return QStringLiteral("zKalkulatorami");
    case DisplayMode::klasyczny:
        return QStringLiteral("klasyczny");
    }
    Q_UNREACHABLE();
}

QString displayModeText(DisplayMode mode)
{
    return QStringLiteral("DisplayMode.") + displayModeName(mode);
}

std::optional<DisplayMode> displayModeNamed(QStringView name)
{
    // A mode missing from this list has a name that is never recognised.
    for (const DisplayMode mode :
         {DisplayMode::standardowy, DisplayMode::zKalkulatorami, DisplayMode::klasyczny}) {
        if (displayModeName(mode) == name)
            return mode;
    }
    return std::nullopt;
}

} // namespace zelvar
