#include "test_postgres.h"

#include <csignal>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <unistd.h>

namespace zelvar {

namespace {

// The newest major version Debian's packages installed.
QString serverBinaries()
{
    const QDir root(QStringLiteral("/usr/lib/postgresql"));
    QStringList versions = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    std::sort(versions.begin(), versions.end(),
              [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    return versions.isEmpty() ? QString() : root.filePath(versions.last() + QStringLiteral("/bin"));
}

int freePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

} // namespace

TestPostgres::TestPostgres()
    : m_binaries(serverBinaries()), m_port(freePort()), m_asPostgres(::geteuid() == 0)
{
    if (m_binaries.isEmpty() || !m_folder.isValid()) {
        m_problem = QStringLiteral("PostgreSQL's server is not installed (Debian's postgresql)");
        return;
    }
    if (m_asPostgres && !run(QStringLiteral("chown"), {QStringLiteral("postgres"), m_folder.path()}))
        return;
    const QString data = m_folder.filePath(QStringLiteral("data"));
    if (!run(m_binaries + QStringLiteral("/initdb"),
             {QStringLiteral("-D"), data, QStringLiteral("-U"), QStringLiteral("zelvar"),
              QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
              QStringLiteral("--no-sync")}))
        return;
    if (!start())
        return;
    m_running = run(m_binaries + QStringLiteral("/createdb"),
                    {QStringLiteral("-h"), m_folder.path(), QStringLiteral("-p"), QString::number(m_port),
                     QStringLiteral("-U"), QStringLiteral("zelvar"), QStringLiteral("zelvar")});
}

TestPostgres::~TestPostgres()
{
    stop();
}

bool TestPostgres::start()
{
    const QString options =
        QStringLiteral("-c listen_addresses=127.0.0.1 -c port=%1 -c unix_socket_directories=%2 "
                       "-c fsync=off -c max_connections=200")
            .arg(m_port)
            .arg(m_folder.path());
    m_running = run(m_binaries + QStringLiteral("/pg_ctl"),
                    {QStringLiteral("-D"), m_folder.filePath(QStringLiteral("data")), QStringLiteral("-o"),
                     options, QStringLiteral("-l"), m_folder.filePath(QStringLiteral("log")),
                     QStringLiteral("-w"), QStringLiteral("start")});
    return m_running;
}

bool TestPostgres::stop()
{
    if (!QFile::exists(m_folder.filePath(QStringLiteral("data/postmaster.pid"))))
        return true;
    m_running = false;
    return run(m_binaries + QStringLiteral("/pg_ctl"),
               {QStringLiteral("-D"), m_folder.filePath(QStringLiteral("data")), QStringLiteral("-m"),
                QStringLiteral("fast"), QStringLiteral("-w"), QStringLiteral("stop")});
}

bool TestPostgres::freeze(bool frozen)
{
    // The postmaster's id is the first line of its pid file; its children are the backends, the
    // writers and the launchers, each by its id.
    QFile pidFile(m_folder.filePath(QStringLiteral("data/postmaster.pid")));
    if (!pidFile.open(QIODevice::ReadOnly))
        return false;
    const qint64 postmaster = pidFile.readLine().trimmed().toLongLong();
    if (postmaster <= 0)
        return false;
    QList<qint64> processes{postmaster};
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(postmaster));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(task + QStringLiteral("/children")));
        if (children.open(QIODevice::ReadOnly)) {
            for (const QByteArray& child : children.readAll().split(' ')) {
                if (child.trimmed().toLongLong() > 0)
                    processes.append(child.trimmed().toLongLong());
            }
        }
    }
    bool all = true;
    for (const qint64 process : processes)
        all = ::kill(static_cast<pid_t>(process), frozen ? SIGSTOP : SIGCONT) == 0 && all;
    return all;
}

QString TestPostgres::address() const
{
    return QStringLiteral("postgresql://zelvar@127.0.0.1:%1/zelvar").arg(m_port);
}

bool TestPostgres::run(const QString& program, const QStringList& arguments, int timeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (m_asPostgres && program != QStringLiteral("chown"))
        process.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("postgres"),
                                                             QStringLiteral("--"), program} +
                                                     arguments);
    else
        process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        m_problem = program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAll());
        return false;
    }
    return true;
}

} // namespace zelvar
