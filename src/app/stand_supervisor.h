#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTimer>

namespace zelvar {

// How patient the supervisor is with the stand it keeps running.
struct SupervisorTimings
{
    // A stand that has not said it is alive for this long has stopped answering.
    std::chrono::milliseconds silence{10000};
    // Between the end of one stand and the start of the next.
    std::chrono::milliseconds restartDelay{500};
    // So many restarts within the window, and every further one waits the backoff.
    int burst = 5;
    std::chrono::milliseconds burstWindow{120000};
    std::chrono::milliseconds backoff{30000};
};

// Keeps a stand running: starts it as a child process, and starts it again, on its start
// screen, whenever it dies for any reason but the staff's exit (status 0) or stops answering (no
// heartbeat on its standard output for the silence time). A stand that keeps failing is given
// the backoff between attempts rather than restarted in a tight loop. One line per restart goes
// to standard error: the reason, never anything of a visitor.
class StandSupervisor : public QObject
{
    Q_OBJECT

public:
    // The environment variable the child finds set: it is the supervised stand, and beats.
    static constexpr char supervisedVariable[] = "ZELVAR_SUPERVISED";
    // And how many times the supervisor restarted a stand that its service has not been told of
    // yet: every restart since the last child that said (restartsToldByte) it told them.
    static constexpr char restartsVariable[] = "ZELVAR_RESTARTS";

    StandSupervisor(QString program, QStringList arguments, const SupervisorTimings& timings = {},
                    QObject* parent = nullptr);
    ~StandSupervisor() override;

    void start();
    [[nodiscard]] int restarts() const { return m_restarts; }
    // Those no child has said it told its service of yet: what the next start is handed.
    [[nodiscard]] int restartsUntold() const { return m_restarts - m_restartsTold; }
    [[nodiscard]] qint64 childProcessId() const { return m_child.processId(); }

    // Whether this process is a stand started by a supervisor.
    [[nodiscard]] static bool isSupervised();
    // In the child: the restarts its supervisor handed it to tell (0 when none, or not supervised).
    [[nodiscard]] static std::int64_t restartsToTell();

signals:
    // The stand ended the way the staff ends it: the supervisor is done.
    void finished(int status);
    // A stand was started again (for tests and the log).
    void restarted(int count);

private:
    void launch();
    void ended(int exitCode, QProcess::ExitStatus exitStatus);
    void silent();
    void scheduleRestart(const QString& reason);
    // The child's beats: any one of them may say it told the restarts it was handed.
    void readBeats();

    QString m_program;
    QStringList m_arguments;
    SupervisorTimings m_timings;
    QProcess m_child;
    QTimer m_watchdog;
    QTimer m_restart;
    QString m_killedFor; // why the supervisor ended the child itself, if it did
    std::deque<QElapsedTimer> m_recentRestarts;
    int m_restarts = 0;
    int m_restartsAtLaunch = 0; // the count when the running child started
    int m_restartsTold = 0;     // the count a child said it told its service
    bool m_stopping = false;
};

// The stand's side: a beat on standard output every second from the event loop, so that a
// supervisor knows the loop still runs. Nothing when the stand is not supervised.
class Heartbeat : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds interval{1000};

    explicit Heartbeat(QObject* parent = nullptr);

private:
    QTimer m_timer;
};

} // namespace zelvar
