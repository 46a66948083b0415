#pragma once

#include "keyboard_lock.h"

#include <QObject>
#include <QTimer>

class QWidget;

namespace zelvar {

// What keeps a visitor inside a stand: the session's keys held (KeyboardLock), no context menus
// (a long press on a Windows touch screen is a right click), and a window that takes the screen
// back whenever it is no longer visible, active and full screen, whatever took it away.
class StandLock : public QObject
{
    Q_OBJECT

public:
    // How often the window checks that it still has the screen.
    static constexpr std::chrono::milliseconds checkInterval{1000};

    explicit StandLock(QWidget* window);

    void setActive(bool active);
    [[nodiscard]] bool isActive() const { return m_active; }
    [[nodiscard]] bool holdsKeyboard() const { return m_keys.isHeld(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void check();
    void follow();

    QWidget* m_window;
    KeyboardLock m_keys;
    QTimer m_check;
    bool m_active = false;
};

} // namespace zelvar
