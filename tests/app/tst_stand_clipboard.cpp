// The clipboard and the primary selection are the system's, shared with every program: only a
// real display shows whether what the visitor copied is still there for the next one. Runs on
// the xcb platform under Xvfb.
#include "app/idle_watcher.h"
#include "app/zelvar_app.h"
#include "sample_visitor.h"
#include "settings_reset.h"
#include "ui/questionnaire/home_screen.h"
#include "ui/questionnaire/home_screen_state.h"
#include "warning_guard.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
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
    failOnWarnings();
    if (QGuiApplication::platformName() != u"xcb")
        QSKIP("needs a real display (run under Xvfb with QT_QPA_PLATFORM=xcb)");
    ZelvarApp::configure(*qApp);
}

void TestStandClipboard::visitorsCopiesAreCleared_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("the idle reset") << false;
    QTest::newRow("Wyczyść / Nowy") << true;
}

void TestStandClipboard::visitorsCopiesAreCleared()
{
    QFETCH(bool, byButton);
    ZelvarApp window;
    window.setStandMode(true);
    window.showFullScreen();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.idleWatcher()->setCountdownStep(10ms);

    // The visitor selects their name (the primary selection) and copies it (the clipboard).
    HomeScreen& home = *window.homeScreen();
    QLineEdit* name = home.field(FormField::imie);
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("Zdzislawa"));
    name->selectAll();
    QTest::keyClick(name, Qt::Key_C, Qt::ControlModifier);
    QClipboard* clipboard = QGuiApplication::clipboard();
    QTRY_COMPARE(clipboard->text(QClipboard::Clipboard), QStringLiteral("Zdzislawa"));
    QTRY_COMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("Zdzislawa"));
    QVERIFY(clipboard->ownsClipboard());

    if (byButton) {
        home.forgetVisitor();
    } else {
        window.setIdleReset(100ms);
        QTRY_VERIFY(home.state()->text(FormField::imie).isEmpty());
    }
    QTRY_COMPARE(clipboard->text(QClipboard::Clipboard), QString());
    QTRY_COMPARE(clipboard->text(QClipboard::Selection), QString());
    // The next visitor's paste brings nothing.
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(name->text(), QString());
    window.setStandMode(false);
}

QTEST_MAIN(TestStandClipboard)
#include "tst_stand_clipboard.moc"
