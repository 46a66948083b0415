// A stand with a keyboard left beside it, under a real window manager (openbox) on a real display
// (Xvfb): the manager's own keys never reach it, so the stand stays on screen, active, on its
// desktop, while every other key still types into the stand and is seen by its accessibility
// layer. Runs on the xcb platform; keys come through XTEST (xdotool), as a keyboard's would.
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "app/stand_lock.h"
#include "app/zelvar_app.h"
#include "settings_reset.h"
#include "stand_window.h"
#include "ui/stand/about_step.h"
#include "warning_guard.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace zelvar;

namespace {

QString xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(5000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

class TestStandLock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup() { resetSettings(); }
    void windowManagerKeysNeverReachIt_data();
    void windowManagerKeysNeverReachIt();

private:
    QProcess m_windowManager;
};

void TestStandLock::initTestCase()
{
    if (QGuiApplication::platformName() != u"xcb")
        QSKIP("needs a real display (run under Xvfb with QT_QPA_PLATFORM=xcb)");
    for (const char* tool : {"openbox", "xdotool"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QString::fromLatin1(tool))));
    }
    prepareAppTest();
    m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    QVERIFY(m_windowManager.waitForStarted());
    // Openbox is up once it has made its desktops.
    QTRY_VERIFY_WITH_TIMEOUT(xdotool({QStringLiteral("get_num_desktops")}).toInt() > 1, 10000);
}

void TestStandLock::cleanupTestCase()
{
    m_windowManager.terminate();
    m_windowManager.waitForFinished(5000);
}

void TestStandLock::windowManagerKeysNeverReachIt_data()
{
    QTest::addColumn<QString>("chord");
    QTest::newRow("desktop right") << QStringLiteral("ctrl+alt+Right");
    QTest::newRow("desktop left") << QStringLiteral("ctrl+alt+Left");
    QTest::newRow("send to desktop") << QStringLiteral("shift+alt+Right");
    QTest::newRow("window menu") << QStringLiteral("alt+space");
    QTest::newRow("switch windows") << QStringLiteral("alt+Tab");
    QTest::newRow("super") << QStringLiteral("super+d");
    QTest::newRow("close") << QStringLiteral("alt+F4");
}

void TestStandLock::windowManagerKeysNeverReachIt()
{
    QFETCH(QString, chord);
    StandWindow stand;
    ZelvarApp& window = *stand.window;
    window.showFullScreen();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_VERIFY(window.standLock()->holdsKeyboard());
    const QString desktop = xdotool({QStringLiteral("get_desktop")});
    const QString active = xdotool({QStringLiteral("getactivewindow")});
    QCOMPARE(active.toULongLong(), window.winId());

    xdotool({QStringLiteral("key"), chord});
    QTest::qWait(500);
    QCOMPARE(xdotool({QStringLiteral("get_desktop")}), desktop);
    QCOMPARE(xdotool({QStringLiteral("getactivewindow")}), active);
    QVERIFY(window.isVisible());
    QVERIFY(window.isFullScreen());

    // Ordinary keys still reach the stand's widgets, whose accessibility layer, which a screen
    // reader's bridge reads, follows the focus they move.
    stand.startIn(Language::pl);
    QLineEdit* age = stand.about()->field(FormField::age);
    QLineEdit* weight = stand.about()->field(FormField::weight);
    age->setFocus();
    xdotool({QStringLiteral("type"), QStringLiteral("4")});
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    QTRY_COMPARE(age->text(), QStringLiteral("4"));
    QTRY_COMPARE(QApplication::focusWidget(), weight);
    QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(weight);
    QVERIFY(focused && focused->state().focused);
    window.setStandMode(false);
    QVERIFY(!window.standLock()->holdsKeyboard());
}

QTEST_MAIN(TestStandLock)
#include "tst_stand_lock.moc"
