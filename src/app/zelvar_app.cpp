#include "zelvar_app.h"

#include "idle_banner.h"
#include "idle_watcher.h"
#include "link_guard.h"
#include "settings/app_settings.h"
#include "staff_dialog.h"
#include "stand_lock.h"
#include "stand_stats.h"
#include "stats_dialog.h"
#include "theme.h"
#include "ui/questionnaire/home_screen.h"
#include "ui/settings/settings_screen.h"
#include "ui/stand/speech_guide.h"
#include "ui/stand/stand_flow.h"
#include "ui/visitor/home_screen_state.h"
#include "ui/widgets/keypad.h"
#include "ui/widgets/tip_bubble.h"
#include "ui/widgets/translations.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWindow>

namespace zelvar {

ZelvarApp::ZelvarApp(FrontEnd frontEnd, QWidget* parent)
    : QWidget(parent), m_stack(new QStackedWidget(this)), m_base(nullptr), m_banner(new IdleBanner(this)),
      m_idle(new IdleWatcher(this)),
      m_leaveChord(new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Q), this)),
      m_links(new LinkGuard(this)), m_lock(new StandLock(this))
{
    setObjectName(QStringLiteral("zelvarApp"));
    // The walk-up flow is a stand's, which stays above every other window. Set before a widget
    // of it exists: on a finished window the flag re-parents it and styles every widget again.
    if (frontEnd == FrontEnd::walkUp)
        setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Zelvar"));
    // Wide enough for every row of the two-column arrangement at its designed sizes.
    resize(1200, 800);
    // Below this the form would have to squeeze its fields; it scrolls vertically instead.
    setMinimumSize(360, 480);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_stack, 1);
    if (frontEnd == FrontEnd::walkUp) {
        m_flow = new StandFlow(AppSettings::instance(), m_stack);
        connect(m_flow, &StandFlow::languageRequested, this,
                [](Language language) { setLanguage(language); });
        connect(m_flow, &StandFlow::visitorDone, this, [this] { forgetVisitor(); });
        // A visitor who cannot see hears the question too; their touches and keys, which speech
        // mode keeps from the widgets, still say that someone is there.
        SpeechGuide* guide = m_flow->speechGuide();
        connect(guide, &SpeechGuide::visitorActed, m_idle, &IdleWatcher::keep);
        connect(m_idle, &IdleWatcher::cancelled, guide, &SpeechGuide::keptAtPrompt);
        connect(m_idle, &IdleWatcher::countdown, guide, [this, guide](int secondsLeft) {
            if (secondsLeft == IdleWatcher::countdownSeconds)
                guide->announce(m_banner->spokenPrompt(secondsLeft));
        });
        m_base = m_flow;
    } else {
        m_home = new HomeScreen(AppSettings::instance(), m_stack);
        // Each opening makes a new settings screen on top; the questionnaire stays underneath.
        connect(m_home, &HomeScreen::languageRequested, this,
                [](Language language) { setLanguage(language); });
        connect(m_home, &HomeScreen::settingsRequested, this, [this] {
            auto* settings = new SettingsScreen(AppSettings::instance(), m_stack);
            connect(settings, &SettingsScreen::backRequested, this, &ZelvarApp::popScreen);
            pushScreen(settings);
        });
        m_base = m_home;
    }
    m_stack->addWidget(m_base);

    // What the stand's first frame does not show (the steps after its start screen, the keys) is
    // made once that frame is out.
    connect(this, &ZelvarApp::firstFramePainted, this, [this] {
        if (m_flow)
            m_flow->buildSteps();
        if (m_keypad)
            m_keypad->makeKeys();
    });
    m_banner->hide();
    connect(m_idle, &IdleWatcher::countdown, m_banner, &IdleBanner::showCountdown);
    connect(m_idle, &IdleWatcher::cancelled, m_banner, &IdleBanner::dismiss);
    connect(m_idle, &IdleWatcher::expired, this, [this] { forgetVisitor(true); });
    // A click on the button has already cancelled the countdown; a key the prompt kept from the
    // page beneath has not.
    connect(m_banner, &IdleBanner::continueRequested, m_banner, &IdleBanner::hide);
    connect(m_banner, &IdleBanner::continueRequested, m_idle, &IdleWatcher::keep);

    // Full screen on and off from the keyboard, except at a stand; no other key leaves it.
    auto* fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), this);
    fullScreen->setContext(Qt::WindowShortcut);
    connect(fullScreen, &QShortcut::activated, this, &ZelvarApp::toggleFullScreen);
    // The staff's chord out of a stand, wherever the focus is, a dialog included.
    m_leaveChord->setContext(Qt::ApplicationShortcut);
    m_leaveChord->setEnabled(false);
    connect(m_leaveChord, &QShortcut::activated, this, &ZelvarApp::askToLeaveStand);
}

void ZelvarApp::configure(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("zelvar"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zelvar"));
    QApplication::setApplicationVersion(QStringLiteral(ZELVAR_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Brimlow"));
    QApplication::setOrganizationDomain(QStringLiteral("brimlow.pl"));
    QApplication::setDesktopFileName(QStringLiteral("pl.brimlow.zelvar"));
    // The icon's images are decoded once the window is on screen: the system shows it in the
    // title bar and task bar, which the window's appearing does not wait for. A quarter of a
    // second is well after the window is mapped and painted.
    QTimer::singleShot(250, &app, [] {
        QIcon icon;
        for (const int height : {32, 64, 256})
            icon.addFile(QStringLiteral(":/zelvar/icon/figurka_%1.png").arg(height));
        QApplication::setWindowIcon(icon);
    });
    // Qt's own texts (context menus, standard buttons, dialogs) speak the application's language.
    // The catalogues travel inside the program, so no installation can lose them.
    setLanguage(Language::pl);
    applyTheme(app);
}

QWidget* ZelvarApp::currentScreen() const
{
    return m_stack->currentWidget();
}

void ZelvarApp::pushScreen(QWidget* screen)
{
    m_stack->addWidget(screen);
    m_stack->setCurrentWidget(screen);
    screen->setFocus(Qt::OtherFocusReason);
}

void ZelvarApp::setStandMode(bool stand)
{
    m_stand = stand;
    applyTouchTargets(*qApp, stand);
    m_leaveChord->setEnabled(stand);
    m_links->setActive(stand);
    m_lock->setActive(stand);
    m_banner->setPrompt(stand);
    // Made for the first stand only: a desktop window never needs its keys.
    if (stand && !m_keypad) {
        m_keypad = new Keypad(this);
        layout()->addWidget(m_keypad);
    }
    if (m_keypad)
        m_keypad->setActive(stand);
    // Above every other window, so that nothing the system opens covers the stand. Changing the
    // flags hides a shown window; it comes back as it was.
    if (bool(windowFlags() & Qt::WindowStaysOnTopHint) != stand) {
        const bool shown = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, stand);
        if (shown)
            stand ? showFullScreen() : show();
    }
}

void ZelvarApp::askToLeaveStand()
{
    if (!m_stand || m_leaving)
        return;
    StaffDialog dialog(m_gate, this, m_standStats != nullptr, m_serviceLinks);
    const int chosen = dialog.exec();
    if (chosen == StaffDialog::statsChosen && m_standStats) {
        StatsDialog counts(*m_standStats, m_serviceLinks, this);
        counts.exec();
        activateWindow();
        return;
    }
    if (chosen != QDialog::Accepted) {
        // The closed dialog took the active window with it: the next tap must land here.
        activateWindow();
        return;
    }
    m_leaving = true;
    close();
    emit standLeft();
}

// At a stand neither Alt+F4 nor the window manager's close reaches further than here.
void ZelvarApp::closeEvent(QCloseEvent* event)
{
    if (m_stand && !m_leaving) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// A window manager, a minimising key or a new resolution may take full screen away: a stand
// takes it back at once.
void ZelvarApp::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        keepFullScreen();
}

bool ZelvarApp::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Paint)
        tellFirstFrame();
    return handled;
}

void ZelvarApp::tellFirstFrame()
{
    if (m_painted)
        return;
    m_painted = true;
    // Once the frame has been flushed to the screen, not inside its painting.
    QTimer::singleShot(0, this, &ZelvarApp::firstFramePainted);
}

void ZelvarApp::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window that is never painted (a display that shows nothing yet) still gets its printer
    // and counts a moment later: what waits for the first frame must not wait for ever.
    if (!m_painted)
        QTimer::singleShot(2000, this, &ZelvarApp::tellFirstFrame);
    if (!m_watchingScreen && windowHandle()) {
        m_watchingScreen = true;
        // A new resolution leaves the state full screen but the window at the old size.
        const auto watch = [this](QScreen* screen) {
            if (screen)
                connect(screen, &QScreen::geometryChanged, this, &ZelvarApp::takeBackFullScreen);
        };
        watch(windowHandle()->screen());
        connect(windowHandle(), &QWindow::screenChanged, this, watch);
    }
}

void ZelvarApp::keepFullScreen()
{
    const Qt::WindowStates state = windowState();
    const bool fullScreen = (state & Qt::WindowFullScreen) && !(state & Qt::WindowMinimized);
    if (!fullScreen)
        takeBackFullScreen();
}

// Once the event that took it away is handled: showing full screen from inside it is undone.
void ZelvarApp::takeBackFullScreen()
{
    if (!m_stand || m_leaving || !isVisible())
        return;
    QTimer::singleShot(0, this, [this] {
        if (m_stand && !m_leaving && isVisible()) {
            showFullScreen();
            raise();
            activateWindow();
        }
    });
}

void ZelvarApp::setIdleReset(std::chrono::milliseconds idle)
{
    m_idle->setIdleTime(idle);
}

void ZelvarApp::setStartLanguage(Language language)
{
    m_startLanguage = language;
    setLanguage(language);
}

void ZelvarApp::toggleFullScreen()
{
    if (m_stand)
        return;
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void ZelvarApp::forgetVisitor(bool idle)
{
    if (m_flow && m_standStats) {
        stats::Visit visit = m_flow->visit();
        visit.leftIdle = idle;
        m_standStats->add(visit);
    }
    m_banner->hide();
    // Dialogs first: a print or save dialog of the card is cancelled, and nothing is written.
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        if (QApplication::activeModalWidget() == modal)
            break; // refused to close; do not spin on it
    }
    QToolTip::hideText();
    for (TipBubble* tip : findChildren<TipBubble*>())
        tip->hide();
    while (currentScreen() != m_base)
        popScreen();
    if (m_home)
        m_home->forgetVisitor();
    if (m_flow)
        m_flow->forgetVisitor();
    // The next visitor meets the stand as it was started, whatever this one read it in, and the
    // quiet spell is theirs from their first touch.
    setLanguage(m_startLanguage);
    m_idle->forget();
    // A dialog that was closed took the active window with it: the next key must land here.
    raise();
    activateWindow();
}

void ZelvarApp::popScreen()
{
    QWidget* top = m_stack->currentWidget();
    if (top == m_base)
        return;
    m_stack->removeWidget(top);
    top->deleteLater();
    m_stack->setCurrentIndex(m_stack->count() - 1);
}

} // namespace zelvar
