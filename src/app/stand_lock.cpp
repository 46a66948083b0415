#include "stand_lock.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace zelvar {

StandLock::StandLock(QWidget* window) : QObject(window), m_window(window)
{
    m_check.setInterval(checkInterval);
    connect(&m_check, &QTimer::timeout, this, &StandLock::check);
    // A dialog of ours opening or closing: the keys go with the window that has them.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &StandLock::follow);
}

void StandLock::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    if (active) {
        qApp->installEventFilter(this);
        m_check.start();
        follow();
    } else {
        qApp->removeEventFilter(this);
        m_check.stop();
        m_keys.release();
    }
}

bool StandLock::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ContextMenu)
        return true;
    return QObject::eventFilter(watched, event);
}

void StandLock::follow()
{
    if (!m_active)
        return;
    QWindow* focused = QGuiApplication::focusWindow();
    m_keys.hold(focused ? focused : m_window->windowHandle());
}

// Another program, the window manager or a desktop switch took the screen: back at once. A dialog
// of ours that is active keeps it; full screen itself is the window's own to keep.
void StandLock::check()
{
    if (!m_active || !m_window->isVisible())
        return;
    QWindow* handle = m_window->windowHandle();
    const bool ours = QApplication::activeWindow() != nullptr;
    if (ours && handle && handle->isExposed()) {
        if (!m_keys.isHeld())
            follow();
        return;
    }
    m_window->raise();
    m_window->activateWindow();
    follow();
}

} // namespace zelvar
