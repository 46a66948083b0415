#include "zelvar_app.h"

#include "idle_banner.h"
#include "idle_watcher.h"
#include "theme.h"
#include "ui/questionnaire/home_screen.h"
#include "ui/questionnaire/home_screen_state.h"
#include "ui/settings/settings_screen.h"
#include "ui/widgets/tip_bubble.h"

#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QLocale>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace zelvar {

ZelvarApp::ZelvarApp(QWidget* parent)
    : QWidget(parent), m_stack(new QStackedWidget(this)), m_home(new HomeScreen(m_stack)),
      m_banner(new IdleBanner(this)), m_idle(new IdleWatcher(this))
{
    setObjectName(QStringLiteral("zelvarApp"));
    setWindowTitle(QStringLiteral("Zelvar"));
    // Wide enough for every row of the two-column arrangement at its designed sizes.
    resize(1200, 800);
    // Below this the form would have to squeeze its fields; it scrolls vertically instead.
    setMinimumSize(360, 480);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_banner);
    layout->addWidget(m_stack, 1);
    m_stack->addWidget(m_home);

    m_banner->hide();
    connect(m_idle, &IdleWatcher::countdown, m_banner, &IdleBanner::showCountdown);
    connect(m_idle, &IdleWatcher::cancelled, m_banner, &IdleBanner::hide);
    connect(m_idle, &IdleWatcher::expired, this, &ZelvarApp::forgetVisitor);
    // The click on the button is itself input, which has already cancelled the countdown.
    connect(m_banner, &IdleBanner::continueRequested, m_banner, &IdleBanner::hide);

    // Full screen on and off from the keyboard, in any mode; no other key leaves it.
    auto* fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), this);
    fullScreen->setContext(Qt::WindowShortcut);
    connect(fullScreen, &QShortcut::activated, this, &ZelvarApp::toggleFullScreen);

    // Each opening makes a new settings screen on top; the questionnaire stays underneath.
    connect(m_home, &HomeScreen::settingsRequested, this, [this] {
        auto* settings = new SettingsScreen(m_stack);
        connect(settings, &SettingsScreen::backRequested, this, &ZelvarApp::popScreen);
        pushScreen(settings);
    });
}

void ZelvarApp::configure(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("zelvar"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zelvar"));
    QApplication::setApplicationVersion(QStringLiteral(ZELVAR_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Brimlow"));
    QApplication::setOrganizationDomain(QStringLiteral("brimlow.pl"));
    QApplication::setDesktopFileName(QStringLiteral("pl.brimlow.zelvar"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/zelvar/icon/figurka_tight.svg")));
    // Qt's own texts (the text fields' context menu) stay in US English; every text of the
    // application itself is Polish and fixed.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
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
    m_home->setStandMode(stand);
    applyTouchTargets(*qApp, stand);
}

void ZelvarApp::setIdleReset(std::chrono::milliseconds idle)
{
    m_idle->setIdleTime(idle);
}

void ZelvarApp::toggleFullScreen()
{
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void ZelvarApp::forgetVisitor()
{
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
    while (currentScreen() != m_home)
        popScreen();
    m_home->state()->clearAll();
    m_home->scrollToTop();
}

void ZelvarApp::popScreen()
{
    QWidget* top = m_stack->currentWidget();
    if (top == m_home)
        return;
    m_stack->removeWidget(top);
    top->deleteLater();
    m_stack->setCurrentIndex(m_stack->count() - 1);
}

} // namespace zelvar
