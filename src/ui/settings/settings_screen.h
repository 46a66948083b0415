#pragma once

#include "settings/app_settings.h"
#include "settings/display_mode.h"

#include <array>
#include <QWidget>

namespace zelvar {

class ModeEntry;

// The settings screen: the display mode and, below it, the about block.
class SettingsScreen : public QWidget
{
    Q_OBJECT

public:
    // Shows and sets the display mode of the settings it is handed.
    explicit SettingsScreen(AppSettings& settings = AppSettings::instance(), QWidget* parent = nullptr);

signals:
    void backRequested();

private:
    void showCurrentMode();

    AppSettings& m_settings;
    std::array<ModeEntry*, 3> m_entries{};
};

} // namespace zelvar
