// A desktop starts without Qt Network: the program does not name it among the libraries it needs,
// and its window reaches the first frame with nothing of it in the process. The first request
// loads it (the network library beside the program), and the computation goes through as before.
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "app/zelvar_app.h"
#include "core/algorithm.h"
#include "running_server.h"
#include "sample_request.h"
#include "service/health_api.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace zelvar;

namespace {

// Whether a library of that name is mapped into this process now.
bool mapped(const QByteArray& library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains('/' + library);
}

} // namespace

class TestNetworkOnDemand : public QObject
{
    Q_OBJECT

private slots:
    void programDoesNotNeedIt();
    void firstRequestLoadsIt();
};

void TestNetworkOnDemand::programDoesNotNeedIt()
{
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), QStringLiteral(ZELVAR_EXECUTABLE)});
    QVERIFY(readelf.waitForFinished(30000));
    QCOMPARE(readelf.exitCode(), 0);
    const QByteArray dynamic = readelf.readAllStandardOutput();
    // The section was read: the program needs Qt Widgets.
    QVERIFY2(dynamic.contains("[libQt6Widgets.so.6]"), dynamic.constData());
    QVERIFY2(!dynamic.contains("libQt6Network"), dynamic.constData());
}

void TestNetworkOnDemand::firstRequestLoadsIt()
{
    ZelvarApp::configure(*qApp);
    ZelvarApp window;
    QSignalSpy painted(&window, &ZelvarApp::firstFramePainted);
    window.show();
    QTRY_COMPARE(painted.size(), 1);
    QVERIFY(!mapped("libQt6Network.so"));
    QVERIFY(!mapped("libzelvar_network.so"));

    RunningServer server;
    QVERIFY(server.port() > 0);
    HealthApi api(QStringLiteral("http://127.0.0.1:%1").arg(server.port()));
    const QFuture<ZelvarResult> result = api.compute(manOfForty());
    QTRY_VERIFY_WITH_TIMEOUT(result.isFinished(), 30000);
    QCOMPARE(result.result().zelvar, zelvarStrict(manOfForty()).zelvar);
    QVERIFY(mapped("libzelvar_network.so"));
    QVERIFY(mapped("libQt6Network.so"));
}

QTEST_MAIN(TestNetworkOnDemand)
#include "tst_network_on_demand.moc"
