/*
 * Runs the stand as a child process in a cycle that ends only with a clean exit or this object's
 * destruction. A launch starts the child and a watchdog, and any output from the child winds the
 * watchdog up again. Silence leads to a kill, which comes back through the same end-of-process
 * handler as a crash; that handler either reports the finish or schedules the next launch on a
 * timer. Restart counts go to the child through its environment, and a byte on its output
 * acknowledges them. The heartbeat at the end is the child's half.
 */
#include "stand_supervisor.h"

#include "child_process.h"
#include "platform/heartbeat.h"
#include "stats/beat.h"

#include <algorithm>
#include <cstdio>

namespace zelvar {

StandSupervisor::StandSupervisor(QString program, QStringList arguments, const SupervisorTimings& timings,
                                 QObject* parent)
    : QObject(parent), m_program(std::move(program)), m_arguments(std::move(arguments)), m_timings(timings)
{
    // The beats come on standard output; what the stand says to the log goes on to ours.
    m_child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_child.setInputChannelMode(QProcess::ForwardedInputChannel);
    tieToThisProcess(m_child);
    connect(&m_child, &QProcess::readyReadStandardOutput, this, [this] {
        readBeats();
        m_watchdog.start();
    });
    connect(&m_child, &QProcess::finished, this, &StandSupervisor::ended);
    // A program that never started emits no finished signal, so this is its only way to a restart.
    // Other errors are passed over here: a crash also arrives through finished.
    connect(&m_child, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            scheduleRestart(QStringLiteral("nie dało się go uruchomić"));
    });
    // Never early: a coarse timer may fire some percent before its time.
    m_watchdog.setTimerType(Qt::PreciseTimer);
    m_restart.setTimerType(Qt::PreciseTimer);
    m_watchdog.setSingleShot(true);
    m_watchdog.setInterval(m_timings.silence);
    connect(&m_watchdog, &QTimer::timeout, this, &StandSupervisor::silent);
    m_restart.setSingleShot(true);
    connect(&m_restart, &QTimer::timeout, this, &StandSupervisor::launch);
}

StandSupervisor::~StandSupervisor()
{
    // Set before the kill: waiting for the child delivers finished, and ended() would otherwise
    // schedule a restart from an object being destroyed.
    m_stopping = true;
    if (m_child.state() != QProcess::NotRunning) {
        m_child.kill();
        m_child.waitForFinished(5000);
    }
}

bool StandSupervisor::isSupervised()
{
    return qEnvironmentVariableIsSet(supervisedVariable);
}

std::int64_t StandSupervisor::restartsToTell()
{
    if (!isSupervised())
        return 0;
    // Set by the supervisor alone; still read as outside text: a number within the beat's bound.
    const QString text = qEnvironmentVariable(restartsVariable);
    bool number = false;
    // Text longer than 16 characters, not a number, zero or negative all give 0; a larger count is
    // capped at the beat's bound.
    const qint64 count = text.size() <= 16 ? text.toLongLong(&number) : 0;
    return number && count > 0 ? std::min<std::int64_t>(count, stats::maxRestarts) : 0;
}

void StandSupervisor::readBeats()
{
    // The child knows only the count it was handed at launch, so that is what gets settled. If
    // three restarts were counted at its launch and it acknowledges them, its own later crash
    // makes four, and the next child is handed one.
    if (m_child.readAllStandardOutput().contains(restartsToldByte))
        m_restartsTold = m_restartsAtLaunch;
}

void StandSupervisor::start()
{
    launch();
}

void StandSupervisor::launch()
{
    // A reason left from the previous child would make this one's clean exit look like a kill.
    m_killedFor.clear();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(supervisedVariable), QStringLiteral("1"));
    environment.insert(QString::fromLatin1(restartsVariable), QString::number(restartsUntold()));
    m_child.setProcessEnvironment(environment);
    m_restartsAtLaunch = m_restarts;
    m_child.start(m_program, m_arguments);
    m_watchdog.start();
}

void StandSupervisor::ended(int exitCode, QProcess::ExitStatus exitStatus)
{
    m_watchdog.stop();
    // The last output may still hold the acknowledgement, and it must be read before the next
    // launch moves m_restartsAtLaunch.
    readBeats();
    if (m_stopping)
        return;
    if (exitStatus == QProcess::NormalExit && exitCode == 0 && m_killedFor.isEmpty()) {
        emit finished(0);
        return;
    }
    QString reason = m_killedFor;
    if (reason.isEmpty()) {
        reason = exitStatus == QProcess::CrashExit ? QStringLiteral("przerwane awarią")
                                                   : QStringLiteral("zakończone ze stanem %1").arg(exitCode);
    }
    scheduleRestart(reason);
}

// No beat for the whole silence: the event loop is stuck, and a visitor sees a frozen screen.
void StandSupervisor::silent()
{
    // Only ended() stops the watchdog, so after a failed start it can fire with no child to kill.
    if (m_child.state() == QProcess::NotRunning)
        return;
    m_killedFor = QStringLiteral("nie odpowiadało przez %1 s")
                      .arg(static_cast<double>(m_timings.silence.count()) / 1000.0);
    m_child.kill();
}

void StandSupervisor::scheduleRestart(const QString& reason)
{
    // A restart already waiting stands, so one failure is neither counted nor logged twice.
    if (m_restart.isActive())
        return;
    // Only the restarts within the window count towards the burst.
    while (!m_recentRestarts.empty() && m_recentRestarts.front().elapsed() > m_timings.burstWindow.count())
        m_recentRestarts.pop_front();
    // Checked before this restart is added: with the defaults, five restarts wait 0.5 s each, and
    // a sixth within 120 s of the first finds five entries and waits 30 s.
    const bool backingOff = static_cast<int>(m_recentRestarts.size()) >= m_timings.burst;
    const std::chrono::milliseconds delay = backingOff ? m_timings.backoff : m_timings.restartDelay;
    ++m_restarts;
    QElapsedTimer now;
    now.start();
    m_recentRestarts.push_back(now);
    const QString line = QStringLiteral("zelvar: stoisko %1; uruchamiam je ponownie za %2 s (%3. raz)")
                             .arg(reason)
                             .arg(static_cast<double>(delay.count()) / 1000.0)
                             .arg(m_restarts);
    std::fputs(line.toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    m_restart.start(delay);
    // Emitted as the restart is scheduled; the child itself starts when m_restart fires.
    emit restarted(m_restarts);
}

Heartbeat::Heartbeat(QObject* parent) : QObject(parent)
{
    if (!StandSupervisor::isSupervised())
        return;
    prepareHeartbeat();
    m_timer.setInterval(interval);
    connect(&m_timer, &QTimer::timeout, this, [] { (void)beat(); });
    m_timer.start();
    (void)beat();
}

} // namespace zelvar
