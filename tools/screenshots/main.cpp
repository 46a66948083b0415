// Fills the questionnaire like a visitor would and saves what the window shows, in the
// arrangements and modes the README presents.
#include "app/app_settings.h"
#include "app/zelvar_app.h"
#include "ui/questionnaire/home_screen.h"
#include "ui/questionnaire/home_screen_state.h"

#include <iostream>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTimer>

using namespace zelvar;

namespace {

void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

void fill(HomeScreenState& state)
{
    state.imieCtrl()->setText(QStringLiteral("Anna"));
    state.wiekCtrl()->setText(QStringLiteral("42"));
    state.setPlec(QStringLiteral("K"));
    state.wagaCtrl()->setText(QStringLiteral("68,5"));
    state.wzrostCtrl()->setText(QStringLiteral("168"));
    state.setSen(2);
    state.setRuch(2);
    state.setPalenie(1);
    state.setAlkohol(2);
    state.setSniadanie(1);
    state.setPrzekaski(2);
}

bool save(QWidget& window, const QString& path)
{
    settle();
    const bool saved = window.grab().save(path);
    std::cout << (saved ? "saved " : "could not save ") << path.toStdString() << std::endl;
    return saved;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    ZelvarApp::configure(app);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
    QDir().mkpath(folder);

    bool ok = true;
    ZelvarApp window;
    window.resize(1000, 760);
    window.show();
    fill(*window.homeScreen()->state());
    ok &= save(window, folder + QStringLiteral("/questionnaire-two-columns.png"));

    AppSettings::instance().setDisplayMode(DisplayMode::klasyczny);
    window.resize(560, 1400);
    ok &= save(window, folder + QStringLiteral("/questionnaire-narrow-classic.png"));

    AppSettings::instance().setDisplayMode(DisplayMode::zKalkulatorami);
    window.resize(650, 1400);
    ok &= save(window, folder + QStringLiteral("/questionnaire-calculators.png"));

    AppSettings::instance().setDisplayMode(DisplayMode::standardowy);
    window.resize(1000, 760);
    emit window.homeScreen()->settingsRequested();
    ok &= save(window, folder + QStringLiteral("/settings.png"));
    return ok ? 0 : 1;
}
