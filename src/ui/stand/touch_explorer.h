#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QTimer>

class QInputEvent;
class QWidget;

namespace zelvar {

// A finger's gestures on the stand, from touch events or from the mouse events many touch
// screens send in their place, one finger at a time: a touch or a drag explores (says what is
// under the finger, presses nothing), a double tap anywhere, a quick swipe to the right or left,
// and a finger held still. Active, it keeps every press from the window's widgets; otherwise it
// only watches for the hold.
class TouchExplorer : public QObject
{
    Q_OBJECT

public:
    static constexpr int doubleTapMs = 450;
    static constexpr int holdMs = 3000;
    static constexpr int swipeMs = 700;

    // The gestures in the window that `inside` is in, whichever that is when they come.
    explicit TouchExplorer(QWidget* inside, QObject* parent = nullptr);
    ~TouchExplorer() override;

    // On: the window's widgets get no press, the gestures are reported instead.
    void setActive(bool active);
    [[nodiscard]] bool isActive() const { return m_active; }
    // Off, a finger held still is still reported (how speech is turned on without sight).
    void setWatchingForHold(bool watching) { m_watchingHold = watching; }
    // Shorter for tests that must not wait three real seconds, or half a second between taps.
    void setHoldTime(int ms) { m_hold.setInterval(ms); }
    void setDoubleTapTime(int ms) { m_doubleTapMs = ms; }

signals:
    // A finger down at this point of the window (`fresh`), or moved onto it.
    void explored(QPoint at, bool fresh);
    // A finger down and up again without moving far, not the second of a double tap.
    void tapped(QPoint at);
    void doubleTapped();
    // +1 to the right (the next control), -1 to the left (the previous one).
    void swiped(int direction);
    void held();
    // Any touch at all: someone is there.
    void touched();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void down(QPoint at);
    void move(QPoint at);
    void up(QPoint at);
    [[nodiscard]] bool inWindow(QObject* watched) const;
    // The same event once more, on its way to a parent, or the same moment's other face.
    [[nodiscard]] bool seenBefore(const QInputEvent& event);

    [[nodiscard]] QWidget* window() const;

    QWidget* m_inside;
    bool m_active = false;
    bool m_watchingHold = false;
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_secondTap = false;
    QPoint m_start;
    QPoint m_last;
    QElapsedTimer m_pressClock;
    QElapsedTimer m_sinceTap;
    QElapsedTimer m_sinceTouch;
    QTimer m_hold;
    int m_doubleTapMs = doubleTapMs;
    int m_lastKind = 0;
    quint64 m_lastStamp = 0;
};

} // namespace zelvar
