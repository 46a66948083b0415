/*
 * Keeps both settings in memory and emits after storing, so slots read the new value.
 */
#include "app_settings.h"

namespace zelvar {

AppSettings& AppSettings::instance()
{
    static AppSettings settings;
    return settings;
}

void AppSettings::setServerUrl(const QString& url)
{
    // Ends the loop when a slot writes the same value back.
    if (url == m_serverUrl)
        return;
    m_serverUrl = url;
    emit serverUrlChanged();
}

void AppSettings::setDisplayMode(DisplayMode mode)
{
    if (mode == m_displayMode)
        return;
    m_displayMode = mode;
    emit displayModeChanged();
}

} // namespace zelvar
