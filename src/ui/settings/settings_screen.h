#pragma once

#include "app/display_mode.h"

#include <array>
#include <QWidget>

namespace zelvar {

class ModeEntry;

// The settings screen: the display mode and, below it, the about block.
class SettingsScreen : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsScreen(QWidget* parent = nullptr);

signals:
    void backRequested();

private:
    void showCurrentMode();

    std::array<ModeEntry*, 3> m_entries{};
};

} // namespace zelvar
