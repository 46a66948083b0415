#pragma once

#include "display_mode.h"

#include <QObject>
#include <QString>

namespace zelvar {

// The two process-wide settings. Listeners are connected slots: Qt calls direct connections
// synchronously in the order they were made, and an equal value emits nothing.
// One per process, made on first use and never a child of anything.
class AppSettings : public QObject // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

public:
    // The initial values; a screen given its own settings (a test's) reads those instead.
    AppSettings() = default;
    // The process's own: created on first use, lives until the process ends.
    static AppSettings& instance();

    [[nodiscard]] QString serverUrl() const { return m_serverUrl; }
    void setServerUrl(const QString& url);

    [[nodiscard]] DisplayMode displayMode() const { return m_displayMode; }
    void setDisplayMode(DisplayMode mode);

signals:
    void serverUrlChanged();
    void displayModeChanged();

private:
    QString m_serverUrl;
    DisplayMode m_displayMode = DisplayMode::standardowy;
};

} // namespace zelvar
