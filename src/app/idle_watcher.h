#pragma once

#include <chrono>
#include <QObject>
#include <QTimer>

namespace zelvar {

// Notices when nobody has touched the application for a while: after the idle time without
// keyboard, mouse or touch input it counts down, and if nobody intervenes, says so. Any input
// during the countdown cancels it. It waits only once someone has touched the application (a
// key, a click, a tap) since it last expired: an untouched form is never counted down.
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
    // Someone is there, as any input would say: the countdown stops and the wait starts again.
    void keep();

signals:
    void countdown(int secondsLeft); // from countdownSeconds down to 1
    void cancelled();
    void expired();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restart();
    void step();

    std::chrono::milliseconds m_idle{0};
    QTimer m_wait;
    QTimer m_tick;
    int m_left = 0;
    bool m_touched = false;
};

} // namespace zelvar
