// A stand's counting, as `zelvar --stand` runs it, for the tests of its keeping through a kill and
// a staff exit: it beats for its supervisor and counts visitors with the stand's own StandStats.
// Arguments: the counts' service (…/api/stats), the token, the keeping file and an order file. The
// order file says what happens next: a number counts that many finished visitors, "exit" ends the
// way the staff end a stand (status 0), "crash" ends it as a fault would (status 3); each order,
// once done, leaves the file empty.
#include "app/stand_stats.h"
#include "app/stand_supervisor.h"

#include <cstdlib>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

zelvar::stats::Visit finishedVisitor()
{
    zelvar::stats::Visit visit;
    visit.language = 0;
    visit.furthestStep = zelvar::stats::stepCount;
    visit.result =
        zelvar::stats::Visit::Result{.healthAge = 52, .age = 50, .answers = {}, .improvements = {}};
    visit.result->answers.fill(1);
    return visit;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const zelvar::Heartbeat heartbeat;
    const QStringList arguments = app.arguments();
    if (arguments.size() != 5)
        return 64;
    zelvar::StandStats stats({QUrl(arguments[1]), arguments[2].toLatin1(), {}, arguments[3]}, 1s);
    const QString orders = arguments[4];
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        QFile file(orders);
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QByteArray order = file.read(64).trimmed();
        file.close();
        if (order.isEmpty())
            return;
        if (order == "crash") {
            // Taken first: the stand started after it must not crash over it again.
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.close();
            std::_Exit(3);
        }
        if (order == "exit") {
            QCoreApplication::exit(0);
        } else {
            for (int i = 0; i < order.toInt(); ++i)
                stats.add(finishedVisitor());
        }
        // Done: only now is the order taken away, so the test knows each visitor has been counted.
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.close();
    });
    poll.start(50);
    return QCoreApplication::exec();
}
