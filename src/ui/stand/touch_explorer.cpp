#include "touch_explorer.h"

#include "ui/widgets/metrics.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWidget>
#include <QWindow>

namespace zelvar {

namespace {

// Farther than this from where it went down, a finger drags; a swipe goes farther still.
int dragDistance()
{
    return px(24);
}

int swipeDistance()
{
    return px(120);
}

} // namespace

TouchExplorer::TouchExplorer(QWidget* inside, QObject* parent) : QObject(parent), m_inside(inside)
{
    m_hold.setSingleShot(true);
    m_hold.setInterval(holdMs);
    connect(&m_hold, &QTimer::timeout, this, [this] {
        if (m_pressed && !m_dragging)
            emit held();
    });
    qApp->installEventFilter(this);
}

TouchExplorer::~TouchExplorer()
{
    qApp->removeEventFilter(this);
}

void TouchExplorer::setActive(bool active)
{
    m_active = active;
    m_pressed = false;
    m_hold.stop();
    m_sinceTap.invalidate();
}

QWidget* TouchExplorer::window() const
{
    return m_inside->window();
}

bool TouchExplorer::inWindow(QObject* watched) const
{
    // The window's own surface first: what it is given reaches a widget only through it, and a
    // press that reached one would give it the focus before any filter of the widget's could
    // keep it (Qt moves the focus on a press before the press is delivered).
    if (auto* surface = qobject_cast<QWindow*>(watched))
        return surface == window()->windowHandle();
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->window() == window();
}

bool TouchExplorer::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_active && !m_watchingHold)
        return false;
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        if (!inWindow(watched))
            return false;
        auto* touch = static_cast<QTouchEvent*>(event);
        m_sinceTouch.start();
        // One finger: a second one changes nothing.
        if (touch->points().isEmpty())
            return m_active;
        if (seenBefore(*touch))
            return m_active;
        const QEventPoint& point = touch->points().constFirst();
        const QPoint at = window()->mapFromGlobal(point.globalPosition().toPoint());
        if (event->type() == QEvent::TouchBegin)
            down(at);
        else if (event->type() == QEvent::TouchUpdate)
            move(at);
        else
            up(at);
        event->setAccepted(true);
        return m_active;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        if (!inWindow(watched))
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        // What Qt makes of a touch whose events came here too is the same finger again. A touch
        // no widget under it takes reaches no filter, only as the mouse events made of it: those
        // are the finger.
        if (m_sinceTouch.isValid() && m_sinceTouch.elapsed() < 500)
            return m_active;
        if (seenBefore(*mouse))
            return m_active;
        const QPoint at = window()->mapFromGlobal(mouse->globalPosition().toPoint());
        // A quick second press may come as a double click alone: it is the finger down again.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            down(at);
        else if (event->type() == QEvent::MouseMove) {
            if (m_pressed)
                move(at);
        } else if (event->type() == QEvent::MouseButtonRelease)
            up(at);
        return m_active;
    }
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return m_active && inWindow(watched);
    default:
        return false;
    }
}

bool TouchExplorer::seenBefore(const QInputEvent& event)
{
    // Off, a press no widget takes goes on to each of its parents, through this filter again;
    // a press and the double click made of it come at one moment too.
    const bool pressing =
        event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
    const int kind = pressing ? QEvent::MouseButtonPress : event.type();
    if (kind == m_lastKind && event.timestamp() == m_lastStamp)
        return true;
    m_lastKind = kind;
    m_lastStamp = event.timestamp();
    return false;
}

void TouchExplorer::down(QPoint at)
{
    emit touched();
    m_pressed = true;
    m_dragging = false;
    m_start = at;
    m_last = at;
    m_pressClock.start();
    m_hold.start();
    // The second tap of a double tap says nothing of where it lands.
    m_secondTap = m_sinceTap.isValid() && m_sinceTap.elapsed() < m_doubleTapMs;
    if (m_active && !m_secondTap)
        emit explored(at, true);
}

void TouchExplorer::move(QPoint at)
{
    if (!m_pressed)
        return;
    if (!m_dragging && (at - m_start).manhattanLength() > dragDistance()) {
        m_dragging = true;
        m_hold.stop();
    }
    if (m_active && m_dragging && at != m_last)
        emit explored(at, false);
    m_last = at;
}

void TouchExplorer::up(QPoint at)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    m_hold.stop();
    if (!m_active)
        return;
    const QPoint travel = at - m_start;
    if (m_dragging) {
        m_sinceTap.invalidate();
        if (m_pressClock.elapsed() < swipeMs && qAbs(travel.x()) > swipeDistance() &&
            qAbs(travel.x()) > 2 * qAbs(travel.y()))
            emit swiped(travel.x() > 0 ? 1 : -1);
        return;
    }
    if (m_secondTap) {
        m_sinceTap.invalidate();
        emit doubleTapped();
        return;
    }
    m_sinceTap.start();
    emit tapped(at);
}

} // namespace zelvar
