// A stand's stand-in for the supervisor's tests: it beats as a stand does, then does what its
// one argument says: "beat" (forever), "crash:MS", "hang:MS", "exit:STATUS:MS".
#include "app/stand_supervisor.h"

#include <chrono>
#include <cstdlib>
#include <QCoreApplication>
#include <QTimer>
#include <thread>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const zelvar::Heartbeat heartbeat;
    const QStringList order = app.arguments().value(1).split(u':');
    const QString kind = order.value(0);
    if (kind == QStringLiteral("crash")) {
        QTimer::singleShot(order.value(1).toInt(), &app, [] { std::abort(); });
    } else if (kind == QStringLiteral("hang")) {
        QTimer::singleShot(order.value(1).toInt(), &app, [] {
            for (;;)
                std::this_thread::sleep_for(std::chrono::hours(1));
        });
    } else if (kind == QStringLiteral("exit")) {
        const int status = order.value(1).toInt();
        QTimer::singleShot(order.value(2).toInt(), &app, [status] { QCoreApplication::exit(status); });
    }
    return QCoreApplication::exec();
}
