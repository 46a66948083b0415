#include "idle_watcher.h"

#include <QCoreApplication>
#include <QEvent>

namespace zelvar {

namespace {

// What someone does to the form, as against a pointer that merely passes over it.
bool isTouch(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        return true;
    default:
        return false;
    }
}

// Any sign of someone at the screen: a touch, or a pointer or finger on the move.
bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseMove:
    case QEvent::HoverMove:
    case QEvent::TouchUpdate:
    case QEvent::TabletMove:
        return true;
    default:
        return isTouch(type);
    }
}

} // namespace

IdleWatcher::IdleWatcher(QObject* parent) : QObject(parent)
{
    m_wait.setSingleShot(true);
    connect(&m_wait, &QTimer::timeout, this, [this] {
        m_left = countdownSeconds;
        m_tick.start();
        emit countdown(m_left);
    });
    m_tick.setInterval(std::chrono::seconds(1));
    connect(&m_tick, &QTimer::timeout, this, &IdleWatcher::step);
    QCoreApplication::instance()->installEventFilter(this);
}

IdleWatcher::~IdleWatcher()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

void IdleWatcher::setIdleTime(std::chrono::milliseconds idle)
{
    m_idle = idle;
    m_tick.stop();
    m_wait.stop();
    restart();
}

// An untouched form has nobody to forget: the wait starts with the first touch.
void IdleWatcher::restart()
{
    if (m_idle.count() > 0 && m_touched)
        m_wait.start(m_idle);
}

void IdleWatcher::step()
{
    if (--m_left > 0) {
        emit countdown(m_left);
        return;
    }
    m_tick.stop();
    m_touched = false;
    emit expired();
}

bool IdleWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (isTouch(event->type()))
        m_touched = true;
    if (m_idle.count() > 0 && isInput(event->type()))
        notice();
    return QObject::eventFilter(watched, event);
}

void IdleWatcher::keep()
{
    m_touched = true;
    notice();
}

void IdleWatcher::notice()
{
    if (m_tick.isActive()) {
        m_tick.stop();
        emit cancelled();
    }
    restart();
}

void IdleWatcher::forget()
{
    m_touched = false;
    m_wait.stop();
    m_tick.stop();
}

} // namespace zelvar
