#include "zelvar_app.h"

#include "theme.h"
#include "ui/questionnaire/home_screen.h"
#include "ui/settings/settings_screen.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace zelvar {

ZelvarApp::ZelvarApp(QWidget* parent)
    : QWidget(parent), m_stack(new QStackedWidget(this)), m_home(new HomeScreen(m_stack))
{
    setObjectName(QStringLiteral("zelvarApp"));
    setWindowTitle(QStringLiteral("Zelvar"));
    // Wide enough for every row of the two-column arrangement at its designed sizes.
    resize(1200, 800);
    // Below this the form would have to squeeze its fields; it scrolls vertically instead.
    setMinimumSize(360, 480);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
    m_stack->addWidget(m_home);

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
