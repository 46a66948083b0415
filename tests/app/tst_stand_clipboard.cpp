// The clipboard and the primary selection are the system's, shared with every program: only a
// real display shows whether what the visitor copied is still there for the next one. Runs on
// the xcb platform under Xvfb.
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "app/idle_watcher.h"
#include "app/zelvar_app.h"
#include "sample_visitor.h"
#include "settings_reset.h"
#include "stand_window.h"
#include "ui/stand/about_step.h"
#include "ui/stand/stand_flow.h"
#include "ui/visitor/home_screen_state.h"
#include "warning_guard.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace zelvar;
using namespace std::chrono_literals;

class TestStandClipboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { resetSettings(); }
    void visitorsCopiesAreCleared_data();
    void visitorsCopiesAreCleared();
};

void TestStandClipboard::initTestCase()
{
    if (QGuiApplication::platformName() != u"xcb")
        QSKIP("needs a real display (run under Xvfb with QT_QPA_PLATFORM=xcb)");
    prepareAppTest();
}

void TestStandClipboard::visitorsCopiesAreCleared_data()
{
    addFarewellRows();
}

void TestStandClipboard::visitorsCopiesAreCleared()
{
    QFETCH(Farewell, farewell);
    StandWindow stand;
    ZelvarApp& window = *stand.window;
    window.showFullScreen();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.idleWatcher()->setCountdownStep(10ms);
    stand.startIn(Language::pl);

    // The visitor selects their name (the primary selection) and copies it (the clipboard).
    QLineEdit* name = stand.about()->field(FormField::name);
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("Zdzislawa"));
    name->selectAll();
    QTest::keyClick(name, Qt::Key_C, Qt::ControlModifier);
    QClipboard* clipboard = QGuiApplication::clipboard();
    QTRY_COMPARE(clipboard->text(QClipboard::Clipboard), QStringLiteral("Zdzislawa"));
    QTRY_COMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("Zdzislawa"));
    QVERIFY(clipboard->ownsClipboard());

    sayFarewell(stand, farewell);
    QVERIFY(stand.state().text(FormField::name).isEmpty());
    QTRY_COMPARE(clipboard->text(QClipboard::Clipboard), QString());
    QTRY_COMPARE(clipboard->text(QClipboard::Selection), QString());
    // The next visitor's paste brings nothing.
    stand.startIn(Language::pl);
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(name->text(), QString());
}

QTEST_MAIN(TestStandClipboard)
#include "tst_stand_clipboard.moc"
