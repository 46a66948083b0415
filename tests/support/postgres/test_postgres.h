#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace zelvar {

// A PostgreSQL of the test's own: Debian's server binaries, a cluster made by initdb in a
// temporary folder, listening on a free loopback port and a socket in that folder, stopped and
// removed at the end. Run as the "postgres" user when the test runs as root (the server refuses
// root). `address()` is a postgresql:// URI of its database "zelvar".
class TestPostgres
{
public:
    TestPostgres();
    ~TestPostgres();
    TestPostgres(const TestPostgres&) = delete;
    TestPostgres& operator=(const TestPostgres&) = delete;

    [[nodiscard]] bool isRunning() const { return m_running; }
    [[nodiscard]] const QString& problem() const { return m_problem; }
    [[nodiscard]] QString address() const;
    [[nodiscard]] int port() const { return m_port; }
    // Stopped and started again on the same port, as a database restarted under a service.
    bool stop();
    bool start();
    // Every process of the server stopped where it stands (SIGSTOP), or let go on (SIGCONT): a
    // server alive but answering nothing, as one swapped out or hung.
    bool freeze(bool frozen);

private:
    [[nodiscard]] bool run(const QString& program, const QStringList& arguments, int timeoutMs = 60000);

    QTemporaryDir m_folder;
    QString m_binaries;
    int m_port = 0;
    bool m_asPostgres = false;
    bool m_running = false;
    QString m_problem;
};

} // namespace zelvar
