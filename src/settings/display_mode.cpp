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
    Q_UNREACHABLE();
}

std::optional<DisplayMode> displayModeNamed(QStringView name)
{
    for (const DisplayMode mode :
         {DisplayMode::standardowy, DisplayMode::zKalkulatorami, DisplayMode::klasyczny}) {
        if (displayModeText(mode).section(u'.', 1) == name)
            return mode;
    }
    return std::nullopt;
}

} // namespace zelvar
