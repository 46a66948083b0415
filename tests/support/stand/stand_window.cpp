/*
 * Drives the stand's window in a test as a visitor's finger would, from opening it at a screen's
 * size to having it forget the visitor. A tap checks that its widget is shown, enabled and
 * uncovered, then sends press and release to the window's handle, so that Qt picks the receiver.
 * showResultOf() goes round the taps and writes the answers straight into the state. The checks
 * are QtTest macros, which by default return only from the function they stand in, so a caller
 * goes on after a failed step.
 */
#include "stand_window.h"

#include "app/idle_watcher.h"
#include "app/theme.h"
#include "app/zelvar_app.h"
#include "paperless_printer.h"
#include "sample_visitor.h"
#include "ui/stand/about_step.h"
#include "ui/stand/choice_button.h"
#include "ui/stand/stand_flow.h"
#include "ui/visitor/home_screen_state.h"
#include "ui/widgets/keypad.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/translations.h"
#include "warning_guard.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWindow>

namespace zelvar {

const QList<QSize> StandWindow::screens{{1920, 1080}, {1366, 768}, {1080, 1920}};

void prepareAppTest()
{
    failOnWarnings();
    ZelvarApp::configure(*qApp);
}

QString sizeName(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

void addScreenAndLanguageRows()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<Language>("language");
    // Each row gives its values in the order the columns were added, the screen before the
    // language.
    for (const QSize screen : StandWindow::screens) {
        for (const Language language : allLanguages)
            QTest::addRow("%s, %s", qPrintable(sizeName(screen)), qPrintable(languageCode(language)))
                << screen << language;
    }
}

StandWindow::StandWindow(QSize screen, Language start, std::unique_ptr<CardPrinter> printer) : screen(screen)
{
    enlargeForStand(*qApp, screen);
    window = std::make_unique<ZelvarApp>(FrontEnd::walkUp);
    window->setStandMode(true);
    flow()->setCardPrinter(printer ? std::move(printer) : std::make_unique<PaperlessPrinter>());
    window->setStartLanguage(start);
    window->resize(screen);
    window->show();
    window->activateWindow();
    // The lambda takes the return that a failed QVERIFY makes, so it does not leave the
    // constructor itself.
    [&] { QVERIFY(QTest::qWaitForWindowActive(window.get())); }();
}

StandWindow::~StandWindow()
{
    // The window goes first, then the theme: leaving stand mode with the window still there would
    // polish every widget of it once more for nothing.
    window.reset();
    // Language, scale and theme belong to the process, not to the window, and the next test in it
    // would inherit them.
    setLanguage(Language::pl);
    metrics::setScale(1.0);
    applyTheme(*qApp);
}

StandFlow* StandWindow::flow() const
{
    return window->standFlow();
}

AboutStep* StandWindow::about() const
{
    return flow()->aboutStep();
}

Keypad* StandWindow::keypad() const
{
    return window->keypad();
}

HomeScreenState& StandWindow::state() const
{
    return *flow()->state();
}

void StandWindow::tap(QWidget* widget, std::chrono::milliseconds hold)
{
    QVERIFY(widget);
    // Where the screen shows it: the layouts asked for so far done, as a frame would be.
    QCoreApplication::processEvents();
    QVERIFY2(widget->isVisible() && widget->isEnabled(), qPrintable(widget->objectName()));
    const QPoint centre = widget->mapTo(window.get(), widget->rect().center());
    // The innermost child at that point, so a label inside a button is found instead of the
    // button; the check below accepts any descendant. Where there is no child at all, the check
    // fails too.
    QWidget* top = window->childAt(centre);
    QVERIFY2(top == widget || widget->isAncestorOf(top),
             qPrintable(widget->objectName() + QStringLiteral(" is covered")));
    press(centre, hold);
    // Reached only when the checks above have passed; a bare press() is not counted.
    ++taps;
}

void StandWindow::press(QPoint at, std::chrono::milliseconds hold) const
{
    QWindow* handle = window->windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    QTest::qWait(static_cast<int>(hold.count()));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

void StandWindow::tapKey(const QString& key)
{
    // The keys may take a moment to appear after the tap that calls for them.
    QTRY_VERIFY(keypad()->isVisible());
    tap(keypad()->key(key));
}

void StandWindow::tapKeys(const QString& keys)
{
    for (const QChar key : keys)
        tapKey(QString(key));
}

void StandWindow::tapChoice(int index)
{
    // The index counts visible choices only: with the first three hidden, 0 is the fourth one
    // found.
    QList<ChoiceButton*> shown;
    for (ChoiceButton* choice : window->findChildren<ChoiceButton*>(QStringLiteral("choice"))) {
        if (choice->isVisible())
            shown << choice;
    }
    QVERIFY(index < shown.size());
    tap(shown[index]);
}

void StandWindow::startIn(Language language)
{
    tap(find(QStringLiteral("start_") + languageCode(language)));
    QTRY_COMPARE(flow()->step(), 1);
}

void StandWindow::showResultOf(const SampleVisitor& visitor)
{
    // From the start screen a language is tapped first; at any later step the visitor's answers
    // replace what is there.
    if (flow()->step() == 0)
        startIn(currentLanguage());
    fill(state(), visitor);
    flow()->goTo(StandFlow::stepCount);
    // The result may arrive after goTo() has returned, so it is waited for.
    QTRY_VERIFY(state().result().has_value());
}

void addFarewellRows()
{
    QTest::addColumn<Farewell>("farewell");
    QTest::newRow("the idle reset") << Farewell::idleReset;
    QTest::newRow("Zacznij od nowa") << Farewell::startAgain;
}

void sayFarewell(StandWindow& stand, Farewell farewell)
{
    ZelvarApp& window = *stand.window;
    // Both spies stand before anything is touched, since a spy counts only what is emitted after
    // it was made.
    QSignalSpy forgotten(stand.flow(), &StandFlow::visitorDone);
    QSignalSpy expired(window.idleWatcher(), &IdleWatcher::expired);
    if (farewell == Farewell::startAgain) {
        QTest::mouseClick(stand.find<QPushButton>(QStringLiteral("restartButton")), Qt::LeftButton);
        QTest::mouseClick(stand.find<QPushButton>(QStringLiteral("restartYes")), Qt::LeftButton);
        // Checked without waiting: the second click must have set the signal off by the time it
        // returns.
        QCOMPARE(forgotten.count(), 1);
    } else {
        // Short times, so that the idle wait and its countdown can end within the five seconds
        // QTRY_COMPARE waits by default.
        window.idleWatcher()->setCountdownStep(std::chrono::milliseconds(10));
        window.setIdleReset(std::chrono::milliseconds(150));
        // Someone touched it since the last reset: there is a visitor to forget.
        QTest::mouseClick(stand.flow(), Qt::LeftButton, {}, QPoint(2, 2));
        QTRY_COMPARE(expired.count(), 1);
    }
    // Lets events still queued by the reset run before the step is checked.
    QCoreApplication::processEvents();
    QCOMPARE(stand.flow()->step(), 0);
}

} // namespace zelvar
