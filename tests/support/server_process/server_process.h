#pragma once

#include <QByteArray>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

// zelvar-server as its own process on a free port: started with the given options (after
// "--port 0"), and the port read from the line where it says where it listens, or -1. The line is
// taken only once it is whole; a piece of it (the address without its port) is not an answer.
// The wait is a ceiling, not a measure: a server built with the sanitizers, or under Wine beside a
// loaded suite, can take several seconds to say it.
inline int startServerProcess(QProcess& process, const QStringList& options, int patienceMs = 30000)
{
    process.start(QStringLiteral(ZELVAR_SERVER_EXECUTABLE),
                  QStringList{QStringLiteral("--port"), QStringLiteral("0")} + options);
    if (!process.waitForStarted())
        return -1;
    static const QRegularExpression listening(QStringLiteral("http://[^\\s]*:(\\d+)/[^\\s]*\\r?\\n"));
    QByteArray said;
    QRegularExpressionMatch match;
    if (!QTest::qWaitFor(
            [&] {
                said += process.readAllStandardError();
                match = listening.match(QString::fromUtf8(said));
                return match.hasMatch();
            },
            patienceMs))
        return -1;
    return match.captured(1).toInt();
}
