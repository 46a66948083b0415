// A stand forgets each visitor: after a quiet spell a countdown, cancelled by any input, and at
// its end nothing of the visitor left. The idle time and the countdown's step are shortened.
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "app/idle_banner.h"
#include "app/idle_watcher.h"
#include "app/keyboard_lock.h"
#include "app/link_guard.h"
#include "app/staff_pin.h"
#include "app/theme.h"
#include "app/zelvar_app.h"
#include "core/algorithm.h"
#include "display_mode_printer.h"
#include "sample_visitor.h"
#include "settings_reset.h"
#include "stand_window.h"
#include "ui/questionnaire/home_screen.h"
#include "ui/result/card_actions.h"
#include "ui/result/card_buttons.h"
#include "ui/result/card_printer.h"
#include "ui/result/result_card.h"
#include "ui/result/result_panel.h"
#include "ui/result/result_texts.h"
#include "ui/settings/settings_screen.h"
#include "ui/stand/about_step.h"
#include "ui/stand/result_step.h"
#include "ui/stand/stand_flow.h"
#include "ui/visitor/home_screen_state.h"
#include "ui/widgets/option_button.h"
#include "warning_guard.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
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

// A printer that keeps what it was given: this machine has none.
class RecordingPrinter : public CardPrinter
{
public:
    explicit RecordingPrinter(QString error = {}) : m_error(std::move(error)) {}
    [[nodiscard]] bool hasPrinter() const override { return true; }
    [[nodiscard]] QString print(const ResultCard& card) override
    {
        printed.push_back(card);
        return m_error;
    }
    std::vector<ResultCard> printed;

private:
    QString m_error;
};

// A window at a stand, as `zelvar --stand` opens it, full screen, quick to grow idle: 150 ms,
// then ten steps of 10 ms; its printer keeps what it is given.
struct Stand
{
    Stand()
        : printer(new RecordingPrinter),
          stand({1366, 768}, Language::pl, std::unique_ptr<CardPrinter>(printer))
    {
        window.showFullScreen();
        window.activateWindow();
        window.idleWatcher()->setCountdownStep(10ms);
        window.setIdleReset(150ms);
    }

    // Someone taps the screen: only then does the idle time count.
    void touch() const { QTest::mouseClick(stand.flow(), Qt::LeftButton, {}, QPoint(2, 2)); }

    [[nodiscard]] HomeScreenState& state() const { return stand.state(); }
    [[nodiscard]] QLineEdit* field(FormField field) const { return stand.about()->field(field); }
    [[nodiscard]] QPushButton* button(const QString& name) const
    {
        return window.findChild<QPushButton*>(name);
    }
    [[nodiscard]] QString printNotice() const
    {
        return stand.flow()->resultStep()->cardButtons()->printNotice();
    }
    // The visitor on the result step, with the answers of this visitor.
    void showResultOf(const SampleVisitor& visitor) { stand.showResultOf(visitor); }

    RecordingPrinter* printer;
    StandWindow stand;
    ZelvarApp& window = *stand.window;
};

// Every text a widget holds or gives the accessibility tree, shown or not.
QStringList textsHeldBy(const QWidget& root)
{
    QStringList texts;
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    widgets << const_cast<QWidget*>(&root);
    for (QWidget* widget : std::as_const(widgets)) {
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        if (auto* field = qobject_cast<QLineEdit*>(widget))
            texts << field->text() << field->placeholderText();
        if (QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget)) {
            for (const QAccessible::Text kind :
                 {QAccessible::Name, QAccessible::Description, QAccessible::Value})
                texts << node->text(kind);
        }
    }
    return texts;
}

} // namespace

class TestStandMode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareAppTest(); }
    void cleanup() { resetSettings(); }
    void inputCancelsTheCountdown();
    void nothingOfTheVisitorRemains();
    void nothingOfTheVisitorIsHidden_data();
    void nothingOfTheVisitorIsHidden();
    void openDialogsAreCancelled();
    void offUnlessAsked();
    void touchTargetsAndFullScreen();
    void closingIsRefused();
    void fullScreenIsTakenBack_data();
    void fullScreenIsTakenBack();
    void staffLeaveWithTheChord();
    void staffPinGuardsTheWayOut();
    void noContextMenus();
    void sessionKeys_data();
    void sessionKeys();
    void noSettingsAndNoLinks();
    void printingGoesStraightToThePrinter();
    void printerErrorsAreShown();
    void noPrinterNoButton();
    void theSystemPrinterIsNeverAFile();
};

void TestStandMode::inputCancelsTheCountdown()
{
    Stand stand;
    stand.stand.startIn(Language::pl);
    fill(stand.state(), manOfFifty());
    stand.touch();
    IdleBanner* banner = stand.window.idleBanner();
    QSignalSpy countdown(stand.window.idleWatcher(), &IdleWatcher::countdown);
    QTRY_VERIFY(banner->isVisible());
    QTRY_VERIFY(countdown.count() >= 2);
    QCOMPARE(countdown.at(0).first().toInt(), 10);
    QCOMPARE(countdown.at(1).first().toInt(), 9);
    // At a stand, a question in the middle of the screen.
    QVERIFY(banner->isPrompt());
    QCOMPARE(banner->findChild<QLabel*>(QStringLiteral("idleQuestion"))->text(),
             QStringLiteral("Czy nadal tu jesteś?"));
    static const QRegularExpression secondsLeft(QStringLiteral("^Za ([1-9]|10) s zaczniemy od nowa\\.$"));
    QVERIFY(secondsLeft.match(banner->text()).hasMatch());
    const QRect card = banner->findChild<QWidget*>(QStringLiteral("idleCard"))->geometry();
    QVERIFY(qAbs(banner->mapTo(&stand.window, card.center()).y() - stand.window.height() / 2) <
            stand.window.height() / 10);

    // A key anywhere: the banner goes, and everything stays.
    stand.window.idleWatcher()->setCountdownStep(1s); // time enough to act before it ends
    QTRY_VERIFY(stand.window.idleWatcher()->isCountingDown());
    QTest::keyClick(stand.field(FormField::name), Qt::Key_End);
    QVERIFY(!banner->isVisible());
    QVERIFY(!stand.window.idleWatcher()->isCountingDown());
    QVERIFY(stand.state().result());
    QCOMPARE(stand.state().text(FormField::name), QStringLiteral("Jan"));

    // "Tak" does the same.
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
    stand.showResultOf(manOfFifty());
    // The settings are not a visitor's to open at a stand; a screen on top is closed all the same.
    stand.window.pushScreen(new SettingsScreen);
    QVERIFY(qobject_cast<SettingsScreen*>(stand.window.currentScreen()));

    QSignalSpy expired(stand.window.idleWatcher(), &IdleWatcher::expired);
    stand.window.setIdleReset(150ms);
    stand.touch();
    QTRY_COMPARE(expired.count(), 1);
    QCoreApplication::processEvents();

    const HomeScreenState& state = stand.state();
    QCOMPARE(stand.window.currentScreen(), stand.window.standFlow());
    QCOMPARE(stand.stand.flow()->step(), 0);
    for (std::size_t i = 0; i < formFieldCount; ++i)
        QVERIFY(state.text(static_cast<FormField>(i)).isEmpty());
    for (const FormField field : personalFields)
        QVERIFY(stand.field(field)->text().isEmpty());
    QVERIFY(!state.plec());
    for (const Habit habit : allHabits)
        QVERIFY(!state.answer(habit));
    QVERIFY(!state.result());
    QVERIFY(state.issues().empty());
    QVERIFY(!stand.window.idleBanner()->isVisible());
    QCOMPARE(AppSettings::instance().displayMode(), DisplayMode::zKalkulatorami);
}

void TestStandMode::nothingOfTheVisitorIsHidden_data()
{
    addFarewellRows();
}

// The result, the findings and an error stay in their hidden widgets and in the accessibility
// tree after they leave the screen, unless wiped: the next visitor's screen reader would read
// them out.
void TestStandMode::nothingOfTheVisitorIsHidden()
{
    QFETCH(Farewell, farewell);
    Stand stand;
    stand.window.setIdleReset(0ms);
    SampleVisitor visitor = manOfFifty();
    visitor.name = QStringLiteral("Zdzisława");
    // Every view once: findings, a service error, then the result.
    HomeScreenState& state = stand.state();
    stand.stand.startIn(Language::pl);
    state.onPersonalEdit(FormField::age, QStringLiteral("3"));
    QCoreApplication::processEvents();
    stand.showResultOf(visitor);
    const ZelvarResult result = *state.result();
    QTest::mouseClick(stand.button(QStringLiteral("printButton")), Qt::LeftButton);
    QTRY_COMPARE(stand.printNotice(), QStringLiteral("Karta wydrukowana"));
    const QStringList figures{formatNumber(result.zelvar, false), formatNumber(result.potential, false),
                              formatNumber(result.add_years, true), formatNumber(result.pot_add_years, true)};
    QStringList held = textsHeldBy(stand.window);
    QVERIFY(held.join(u'\n').contains(visitor.name));

    sayFarewell(stand.stand, farewell);
    held = textsHeldBy(stand.window);
    for (const QString& text : std::as_const(held)) {
        QVERIFY2(!text.contains(visitor.name), qPrintable(text));
        for (const QString& figure : figures)
            QVERIFY2(!text.contains(figure), qPrintable(figure + QStringLiteral(" in: ") + text));
        QVERIFY2(!text.contains(QStringLiteral("Karta wydrukowana")), qPrintable(text));
    }
    QCOMPARE(stand.stand.flow()->step(), 0);
}

// A dialog left open (here the staff's question, the only one a stand has) is cancelled with
// the rest, and the keyboard is back in the stand's window, not with the closed dialog.
void TestStandMode::openDialogsAreCancelled()
{
    Stand stand;
    stand.window.setIdleReset(0ms);
    fill(stand.state(), manOfFifty());
    stand.touch();
    QCoreApplication::processEvents();
    QString open;
    QTimer::singleShot(0, this, [&] {
        if (auto* dialog = QApplication::activeModalWidget())
            open = dialog->objectName();
        stand.window.setIdleReset(150ms); // nobody answers
    });
    stand.window.askToLeaveStand(); // returns once the dialog is closed
    QCOMPARE(open, QStringLiteral("leaveStandDialog"));
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!stand.state().result());
    QVERIFY(stand.window.isVisible());
    QTRY_VERIFY(stand.window.isActiveWindow());
    QTRY_VERIFY(stand.window.isAncestorOf(QApplication::focusWidget()));
}

void TestStandMode::offUnlessAsked()
{
    ZelvarApp window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(!window.isStandMode());
    QCOMPARE(window.idleWatcher()->idleTime(), 0ms);
    QVERIFY(!window.idleBanner()->isVisible());
    QVERIFY(!(window.windowState() & Qt::WindowFullScreen));
    QVERIFY(!(window.windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(window.findChild<QToolButton*>(QStringLiteral("settingsButton"))->isVisible());
    // F11 in and out of full screen, and the window closes as any other.
    QTest::keyClick(&window, Qt::Key_F11);
    QVERIFY(window.windowState() & Qt::WindowFullScreen);
    QTest::keyClick(&window, Qt::Key_F11);
    QVERIFY(!(window.windowState() & Qt::WindowFullScreen));
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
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
    // Neither F11 nor Escape leaves full screen at a stand.
    QVERIFY(stand.window.windowState() & Qt::WindowFullScreen);
    QVERIFY(stand.window.windowFlags() & Qt::WindowStaysOnTopHint);
    for (const Qt::Key key : {Qt::Key_F11, Qt::Key_Escape}) {
        QTest::keyClick(&stand.window, key);
        QTest::keyClick(stand.field(FormField::age), key);
        QVERIFY(stand.window.windowState() & Qt::WindowFullScreen);
        QVERIFY(stand.window.isVisible());
    }
}

// Alt+F4 and the window manager's close both arrive as a close event: refused.
void TestStandMode::closingIsRefused()
{
    Stand stand;
    QVERIFY(!stand.window.close());
    QCloseEvent event;
    QApplication::sendEvent(&stand.window, &event);
    QVERIFY(!event.isAccepted());
    QVERIFY(stand.window.isVisible());
    QVERIFY(stand.window.windowState() & Qt::WindowFullScreen);
}

void TestStandMode::fullScreenIsTakenBack_data()
{
    QTest::addColumn<int>("state");
    QTest::newRow("made an ordinary window") << int(Qt::WindowNoState);
    QTest::newRow("maximised") << int(Qt::WindowMaximized);
    QTest::newRow("minimised") << int(Qt::WindowMinimized);
}

void TestStandMode::fullScreenIsTakenBack()
{
    QFETCH(int, state);
    Stand stand;
    stand.window.setWindowState(Qt::WindowStates(state));
    QTRY_COMPARE(stand.window.windowState(), Qt::WindowStates(Qt::WindowFullScreen));
    QVERIFY(stand.window.isVisible());
}

// Answers the staff's dialog once it is up: types a PIN on its own keys, then taps a button.
void answerStaffDialog(QObject* context, const QString& pin, const QString& button, QStringList& seen)
{
    QTimer::singleShot(0, context, [pin, button, &seen] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen << dialog->objectName();
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->isVisible())
                seen << label->text();
        }
        for (const QChar digit : pin) {
            for (QToolButton* key : dialog->findChildren<QToolButton*>(QStringLiteral("staffKey"))) {
                if (key->text() == digit)
                    key->click();
            }
        }
        dialog->findChild<QPushButton*>(button)->click();
        for (const QLabel* label : dialog->findChildren<QLabel*>(QStringLiteral("staffMessage"))) {
            if (label->isVisible())
                seen << label->text();
        }
        // A dialog still open after a wrong code: the test closes it as the staff would.
        if (dialog->isVisible())
            dialog->reject();
    });
}

void TestStandMode::staffLeaveWithTheChord()
{
    Stand stand;
    QStringList seen;
    QVERIFY(QTest::qWaitForWindowActive(&stand.window));
    answerStaffDialog(this, {}, QStringLiteral("cancelButton"), seen);
    QTest::keyClick(stand.field(FormField::age), Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(seen,
             (QStringList{QStringLiteral("leaveStandDialog"), QStringLiteral("Zakończyć tryb stoiska?")}));
    QVERIFY(stand.window.isVisible());
    // The dialog gave the window back its activity: the next key is the stand's.
    QTRY_VERIFY(stand.window.isActiveWindow());

    seen.clear();
    QSignalSpy left(&stand.window, &ZelvarApp::standLeft);
    answerStaffDialog(this, {}, QStringLiteral("leaveButton"), seen);
    QTest::keyClick(&stand.window, Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(!seen.isEmpty());
    QVERIFY(!stand.window.isVisible());
    QCOMPARE(left.size(), 1);
}

// With a PIN set, only the PIN opens the way; three wrong ones close it for a while, and a visitor
// learns nothing but that a code is asked for.
void TestStandMode::staffPinGuardsTheWayOut()
{
    const auto pin = StaffPin::fromLine(StaffPin::makeLine(QStringLiteral("2468"), StaffPin::minIterations));
    QVERIFY(pin);
    Stand stand;
    stand.window.setStaffGate(StaffGate(pin, 300ms));
    QSignalSpy left(&stand.window, &ZelvarApp::standLeft);
    // The chord is the active window's: a closed dialog hands the activity back first.
    const auto tryToLeave = [&](const QString& typed) {
        QStringList seen;
        if (!QTest::qWaitFor([&] { return stand.window.isActiveWindow(); }))
            return seen;
        answerStaffDialog(this, typed, QStringLiteral("leaveButton"), seen);
        QTest::keyClick(&stand.window, Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
        return seen;
    };
    QCOMPARE(tryToLeave(QStringLiteral("1111")),
             (QStringList{QStringLiteral("leaveStandDialog"), QStringLiteral("Kod obsługi"),
                          QStringLiteral("Nieprawidłowy kod.")}));
    QVERIFY(stand.window.isVisible());
    QStringList seen;
    for (int i = 1; i < StaffGate::triesBeforePause; ++i)
        seen = tryToLeave(QStringLiteral("1111"));
    QVERIFY(!seen.isEmpty());
    QCOMPARE(seen.constLast(), QStringLiteral("Zbyt wiele prób. Spróbuj ponownie później."));
    // Paused: even the right PIN does nothing.
    QVERIFY(!tryToLeave(QStringLiteral("2468")).isEmpty());
    QVERIFY(stand.window.isVisible());
    QCOMPARE(left.size(), 0);
    QTest::qWait(400);
    QVERIFY(!tryToLeave(QStringLiteral("2468")).isEmpty());
    QVERIFY(!stand.window.isVisible());
    QCOMPARE(left.size(), 1);
}

// A long press on a Windows touch screen is a right click: no menu for it anywhere at a stand.
void TestStandMode::noContextMenus()
{
    Stand stand;
    QLineEdit* name = stand.field(FormField::name);
    QContextMenuEvent press(QContextMenuEvent::Mouse, name->rect().center(),
                            name->mapToGlobal(name->rect().center()));
    // A menu would run its own loop until closed: the timer sees it, closes it and says so.
    bool menuShown = false;
    QTimer::singleShot(0, this, [&menuShown] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menuShown = true;
            popup->close();
        }
    });
    QApplication::sendEvent(name, &press);
    QCoreApplication::processEvents();
    QVERIFY(!menuShown);
    QVERIFY(!QApplication::activePopupWidget());
}

void TestStandMode::sessionKeys_data()
{
    QTest::addColumn<unsigned>("key");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<bool>("control");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("swallowed");
    constexpr unsigned tab = 0x09, escape = 0x1B, leftWindows = 0x5B, rightWindows = 0x5C, letterA = 0x41,
                       f4 = 0x73;
    QTest::newRow("left Windows key") << leftWindows << false << false << false << true;
    QTest::newRow("right Windows key") << rightWindows << false << false << false << true;
    QTest::newRow("Alt+Tab") << tab << true << false << false << true;
    QTest::newRow("Alt+Shift+Tab") << tab << true << false << true << true;
    QTest::newRow("Alt+Esc") << escape << true << false << false << true;
    QTest::newRow("Ctrl+Esc") << escape << false << true << false << true;
    QTest::newRow("Ctrl+Shift+Esc") << escape << false << true << true << true;
    QTest::newRow("Tab") << tab << false << false << false << false;
    QTest::newRow("Shift+Tab") << tab << false << false << true << false;
    QTest::newRow("Esc") << escape << false << false << false << false;
    QTest::newRow("a letter") << letterA << false << false << false << false;
    QTest::newRow("Alt+F4, refused by the window itself") << f4 << true << false << false << false;
}

// What the Windows hook takes from the session and what it leaves to the stand's own keys.
void TestStandMode::sessionKeys()
{
    QFETCH(unsigned, key);
    QFETCH(bool, alt);
    QFETCH(bool, control);
    QFETCH(bool, shift);
    QFETCH(bool, swallowed);
    QCOMPARE(leavesTheSession({.virtualKey = key, .alt = alt, .control = control, .shift = shift}),
             swallowed);
}

void TestStandMode::noSettingsAndNoLinks()
{
    Stand stand;
    QVERIFY(!stand.window.findChild<QToolButton*>(QStringLiteral("settingsButton")));
    // Whatever would call the system's opener ends at the stand's guard.
    QVERIFY(QDesktopServices::openUrl(QUrl(QStringLiteral("https://wydarzenia.brimlow.pl/"))));
    QVERIFY(QDesktopServices::openUrl(QUrl::fromLocalFile(QStringLiteral("/etc"))));
    QCOMPARE(stand.window.findChild<LinkGuard*>()->stoppedCount(), 2);
    stand.window.setStandMode(false);
    QVERIFY(!stand.window.findChild<LinkGuard*>()->isActive());
}

// One card per result however often "Drukuj" is tapped, a notice while it prints and after,
// and no dialog at all.
void TestStandMode::printingGoesStraightToThePrinter()
{
    Stand stand;
    stand.window.setIdleReset(0ms);
    stand.showResultOf(manOfFifty());
    QPushButton* print = stand.button(QStringLiteral("printButton"));
    QVERIFY(print->isVisible());
    // Never among the stand's files.
    QVERIFY(!stand.button(QStringLiteral("saveButton"))->isVisible());

    bool dialogSeen = false;
    QTimer::singleShot(0, this, [&] { dialogSeen = QApplication::activeModalWidget() != nullptr; });
    for (int tap = 0; tap < 3; ++tap)
        QTest::mouseClick(print, Qt::LeftButton);
    QCOMPARE(stand.printNotice(), QStringLiteral("Drukuję kartę…"));
    QTRY_COMPARE(stand.printNotice(), QStringLiteral("Karta wydrukowana"));
    for (int tap = 0; tap < 3; ++tap)
        QTest::mouseClick(print, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(stand.printer->printed.size(), std::size_t(1));
    QCOMPARE(stand.printer->printed.front(), *stand.stand.flow()->card()->currentCard());
    QVERIFY(!dialogSeen);

    // Another result is another card; the notice of the last one goes.
    stand.state().onPersonalEdit(FormField::weight, QStringLiteral("85"));
    QTRY_COMPARE(stand.printNotice(), QString());
    QTest::mouseClick(print, Qt::LeftButton);
    QTRY_COMPARE(stand.printer->printed.size(), std::size_t(2));
}

void TestStandMode::printerErrorsAreShown()
{
    Stand stand;
    stand.window.setIdleReset(0ms);
    auto failing = std::make_unique<RecordingPrinter>(QStringLiteral("Drukarka „Hol” nie przyjęła karty"));
    RecordingPrinter* printer = failing.get();
    stand.stand.flow()->setCardPrinter(std::move(failing));
    stand.showResultOf(manOfFifty());
    QTest::mouseClick(stand.button(QStringLiteral("printButton")), Qt::LeftButton);
    QTRY_COMPARE(stand.printNotice(), QStringLiteral("Drukarka „Hol” nie przyjęła karty"));
    // Not printed, so a second tap tries again.
    QTest::mouseClick(stand.button(QStringLiteral("printButton")), Qt::LeftButton);
    QTRY_COMPARE(printer->printed.size(), std::size_t(2));
}

// A stand whose machine has no printer offers none; this machine has none.
void TestStandMode::noPrinterNoButton()
{
    StandWindow stand({1366, 768}, Language::pl, std::make_unique<CardPrinter>());
    stand.showResultOf(manOfFifty());
    QCOMPARE(stand.window->findChild<QPushButton*>(QStringLiteral("printButton"))->isVisible(),
             CardPrinter().hasPrinter());
}

// The real printer path, as far as a machine without printers goes: a native printer, one
// copy, no output file; and where there is no printer, a notice and not a PDF somewhere.
void TestStandMode::theSystemPrinterIsNeverAFile()
{
    const CardPrinter printer(QStringLiteral("Hol"));
    QPrinter configured(QPrinter::HighResolution);
    configured.setOutputFileName(QStringLiteral("/tmp/zelvar-should-never-exist.pdf"));
    printer.configure(configured);
    QCOMPARE(configured.outputFileName(), QString());
    QCOMPARE(configured.copyCount(), 1);
    // Qt takes the name only for a printer that exists.
    if (configured.outputFormat() == QPrinter::NativeFormat)
        QCOMPARE(configured.printerName(), QStringLiteral("Hol"));
    QCOMPARE(CardPrinter::printsOnPaper(configured), configured.outputFormat() == QPrinter::NativeFormat);

    QPrinter toFile;
    toFile.setOutputFileName(QStringLiteral("/tmp/card.pdf"));
    QVERIFY(!CardPrinter::printsOnPaper(toFile));

    if (CardPrinter().hasPrinter())
        QSKIP("this machine has a printer; printing to it is left to the people at the stand");
    const QString home = QDir::homePath();
    const QStringList before = QDir(home).entryList(QDir::Files | QDir::Hidden);
    const QStringList beforeHere = QDir::current().entryList(QDir::Files | QDir::Hidden);
    CardPrinter system;
    const ResultCard card(zelvarStrict(scoringInput(manOfFifty())), QStringLiteral("Jan"),
                          QStringLiteral("50"), QDate(2026, 12, 17));
    QCOMPARE(system.print(card), QStringLiteral("Brak drukarki"));
    QCOMPARE(QDir(home).entryList(QDir::Files | QDir::Hidden), before);
    QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden), beforeHere);
}

QTEST_MAIN(TestStandMode)
#include "tst_stand_mode.moc"
