#pragma once

#include <chrono>
#include <QObject>
#include <QTimer>

namespace zelvar {

// Notices when nobody has touched the application for a while: after the idle time without
// keyboard, mouse or touch input it counts down, and if nobody intervenes, says so. Any input
// during the countdown cancels it. It waits only once someone has touched the application (a
// key, a click, a tap) since it last expired or was told the visitor left: an untouched form is
// never counted down, and a pointer that merely passes over it touches nothing.
class IdleWatcher : public QObject
{
    Q_OBJECT

public:
    static constexpr int countdownSeconds = 10;

    explicit IdleWatcher(QObject* parent = nullptr);
    ~IdleWatcher() override;

    // Zero turns the watch off.
    void setIdleTime(std::chrono::milliseconds idle);
    [[nodiscard]] std::chrono::milliseconds idleTime() const { return m_idle; }
    // One second a step, except in tests that must not wait out ten real ones.
    void setCountdownStep(std::chrono::milliseconds step) { m_tick.setInterval(step); }
    [[nodiscard]] bool isCountingDown() const { return m_tick.isActive(); }
    // Waiting out the quiet spell of someone who touched it.
    [[nodiscard]] bool isWaiting() const { return m_wait.isActive(); }
    // Someone is there, as a touch would say: the countdown stops and the wait starts again.
    void keep();
    // The visitor is gone (they finished, or chose to start again): nobody to wait for until the
    // next one touches it. The touch that ended the visit is not the next visitor's.
    void forget();

signals:
    void countdown(int secondsLeft); // from countdownSeconds down to 1
    void cancelled();
    void expired();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restart();
    void step();
    // A sign of someone at the screen: a countdown under way stops, a wait starts again.
    void notice();

    std::chrono::milliseconds m_idle{0};
    QTimer m_wait;
    QTimer m_tick;
    int m_left = 0;
    bool m_touched = false;
};

} // namespace zelvar
