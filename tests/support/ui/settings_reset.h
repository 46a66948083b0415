#pragma once

#include "settings/app_settings.h"

namespace zelvar {

// The two settings as a new process has them: every test starts and ends from these.
inline void resetSettings()
{
    AppSettings::instance().setDisplayMode(DisplayMode::standardowy);
    AppSettings::instance().setServerUrl(QString());
}

} // namespace zelvar
