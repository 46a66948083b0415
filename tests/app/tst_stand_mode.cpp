// A stand forgets each visitor: after a quiet spell a countdown, cancelled by any input, and at
// its end nothing of the visitor left. The idle time and the countdown's step are shortened.
#include "app/idle_banner.h"
#include "app/idle_watcher.h"
#include "app/zelvar_app.h"
#include "display_mode_printer.h"
#include "sample_visitor.h"
#include "settings_reset.h"
#include "ui/questionnaire/home_screen.h"
#include "ui/questionnaire/home_screen_state.h"
#include "ui/settings/settings_screen.h"
#include "ui/widgets/option_button.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace zelvar;
using namespace std::chrono_literals;

namespace {

// A window at a stand, quick to grow idle: 150 ms, then ten steps of 10 ms.
struct Stand
{
    Stand()
    {
        window.setStandMode(true);
        window.resize(1000, 700);
        window.show();
        window.activateWindow();
        window.idleWatcher()->setCountdownStep(10ms);
        window.setIdleReset(150ms);
    }
    ~Stand() { window.setStandMode(false); }

    [[nodiscard]] HomeScreenState& state() const { return *window.homeScreen()->state(); }

    ZelvarApp window;
};

} // namespace

class TestStandMode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ZelvarApp::configure(*qApp); }
    void cleanup() { resetSettings(); }
    void inputCancelsTheCountdown();
    void nothingOfTheVisitorRemains();
    void openDialogsAreCancelled();
    void offUnlessAsked();
    void touchTargetsAndFullScreen();
};

void TestStandMode::inputCancelsTheCountdown()
{
    Stand stand;
    fill(stand.state(), manOfFifty());
    IdleBanner* banner = stand.window.idleBanner();
    QSignalSpy countdown(stand.window.idleWatcher(), &IdleWatcher::countdown);
    QTRY_VERIFY(banner->isVisible());
    QTRY_VERIFY(countdown.count() >= 2);
    QCOMPARE(countdown.at(0).first().toInt(), 10);
    QCOMPARE(countdown.at(1).first().toInt(), 9);
    QVERIFY(QRegularExpression(QStringLiteral("^Formularz zostanie wyczyszczony za ([1-9]|10) s$"))
                .match(banner->text())
                .hasMatch());

    // A key anywhere: the banner goes, and everything stays.
    stand.window.idleWatcher()->setCountdownStep(1s); // time enough to act before it ends
    QTRY_VERIFY(stand.window.idleWatcher()->isCountingDown());
    QTest::keyClick(stand.window.homeScreen()->field(FormField::imie), Qt::Key_End);
    QVERIFY(!banner->isVisible());
    QVERIFY(!stand.window.idleWatcher()->isCountingDown());
    QVERIFY(stand.state().result());
    QCOMPARE(stand.state().text(FormField::imie), QStringLiteral("Jan"));

    // "Kontynuuj" does the same.
    QTRY_VERIFY(banner->isVisible());
    QTest::mouseClick(banner->findChild<QPushButton*>(QStringLiteral("continueButton")), Qt::LeftButton);
    QVERIFY(!banner->isVisible());
    QVERIFY(stand.state().result());
}

void TestStandMode::nothingOfTheVisitorRemains()
{
    AppSettings::instance().setDisplayMode(DisplayMode::zKalkulatorami); // chosen by the stand's staff
    Stand stand;
    stand.window.setIdleReset(0ms); // nothing yet, while the visitor fills the form
    fill(stand.state(), manOfFifty());
    QCoreApplication::processEvents();
    auto* formScroll = stand.window.homeScreen()->findChild<QScrollArea*>(QStringLiteral("formScroll"));
    formScroll->verticalScrollBar()->setValue(formScroll->verticalScrollBar()->maximum());
    QTest::mouseClick(stand.window.homeScreen()->findChild<QToolButton*>(QStringLiteral("settingsButton")),
                      Qt::LeftButton);
    QVERIFY(qobject_cast<SettingsScreen*>(stand.window.currentScreen()));

    QSignalSpy expired(stand.window.idleWatcher(), &IdleWatcher::expired);
    stand.window.setIdleReset(150ms);
    QTRY_COMPARE(expired.count(), 1);
    QCoreApplication::processEvents();

    const HomeScreenState& state = stand.state();
    QCOMPARE(stand.window.currentScreen(), stand.window.homeScreen());
    for (std::size_t i = 0; i < formFieldCount; ++i) {
        const auto field = static_cast<FormField>(i);
        QVERIFY(state.text(field).isEmpty());
        QVERIFY(stand.window.homeScreen()->field(field)->text().isEmpty());
    }
    QVERIFY(!state.plec());
    for (const Habit habit : allHabits)
        QVERIFY(!state.answer(habit));
    QVERIFY(!state.result());
    QVERIFY(state.issues().empty());
    QVERIFY(!stand.window.idleBanner()->isVisible());
    QCOMPARE(formScroll->verticalScrollBar()->value(), 0);
    QCOMPARE(QApplication::focusWidget(), stand.window.homeScreen()->field(FormField::imie));
    QCOMPARE(AppSettings::instance().displayMode(), DisplayMode::zKalkulatorami);
}

// The card's print dialog, left open by a visitor who walked away, is cancelled with the rest.
void TestStandMode::openDialogsAreCancelled()
{
    Stand stand;
    stand.window.setIdleReset(0ms);
    fill(stand.state(), manOfFifty());
    QCoreApplication::processEvents();
    QString open;
    QTimer::singleShot(0, this, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            open = dialog->objectName();
        stand.window.setIdleReset(150ms); // the visitor leaves with the dialog open
    });
    stand.window.homeScreen()->printCard(); // returns once the dialog is closed
    QCOMPARE(open, QStringLiteral("printDialog"));
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!stand.state().result());
}

void TestStandMode::offUnlessAsked()
{
    ZelvarApp window;
    window.show();
    QVERIFY(!window.isStandMode());
    QCOMPARE(window.idleWatcher()->idleTime(), 0ms);
    QVERIFY(!window.idleBanner()->isVisible());
    QVERIFY(!(window.windowState() & Qt::WindowFullScreen));
}

void TestStandMode::touchTargetsAndFullScreen()
{
    Stand stand;
    stand.window.setIdleReset(0ms);
    QCoreApplication::processEvents();
    const auto buttons = stand.window.findChildren<QAbstractButton*>();
    for (const QAbstractButton* button : buttons) {
        if (button->isVisible()) {
            QVERIFY2(button->height() >= 40 && button->width() >= 40,
                     qPrintable(button->objectName() +
                                QStringLiteral(" %1 x %2").arg(button->width()).arg(button->height())));
        }
    }
    // F11 in and out of full screen, at a stand as anywhere.
    const bool before = stand.window.windowState() & Qt::WindowFullScreen;
    QTest::keyClick(&stand.window, Qt::Key_F11);
    QCOMPARE(bool(stand.window.windowState() & Qt::WindowFullScreen), !before);
    QTest::keyClick(&stand.window, Qt::Key_F11);
    QCOMPARE(bool(stand.window.windowState() & Qt::WindowFullScreen), before);
}

QTEST_MAIN(TestStandMode)
#include "tst_stand_mode.moc"
