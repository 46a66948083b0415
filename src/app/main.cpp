#include "app/command_line.h"
#include "app/theme.h"
#include "app/zelvar_app.h"
#include "platform/console.h"
#include "ui/questionnaire/card_printer.h"
#include "ui/questionnaire/home_screen.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[])
{
    zelvar::prepareConsole();
    // Read before the application object exists: --help needs no display.
    const zelvar::CommandLine commandLine = zelvar::parseCommandLine(zelvar::argumentsOf(argc, argv));
    if (const std::optional<int> status = zelvar::answerWithoutWindow(commandLine))
        return *status;

    QApplication app(argc, argv);
    zelvar::ZelvarApp::configure(app);
    zelvar::applyCommandLine(commandLine);
    if (commandLine.stand && QGuiApplication::primaryScreen())
        zelvar::enlargeForStand(app, QGuiApplication::primaryScreen()->size());

    zelvar::ZelvarApp window;
    window.homeScreen()->setCardPrinter(std::make_unique<zelvar::CardPrinter>(commandLine.printer));
    window.setStandMode(commandLine.stand);
    window.setIdleReset(std::chrono::seconds(commandLine.idleResetSeconds));
    window.setStartLanguage(commandLine.language);
    if (commandLine.stand)
        window.showFullScreen();
    else
        window.show();
    return QApplication::exec();
}
