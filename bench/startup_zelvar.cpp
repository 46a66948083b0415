// The application as it starts for a visitor, up to its first painted frame: the desktop's form,
// or, built with ZELVAR_BENCH_STAND, a stand's walk-up flow as `zelvar --stand` opens it on a
// full-HD screen (without the supervisor, which is a process of its own).
#include "app/command_line.h"
#include "app/theme.h"
#include "app/zelvar_app.h"
#include "first_frame_probe.h"
#include "ui/result/card_printer.h"
#include "ui/stand/stand_flow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const zelvar::CommandLine commandLine = zelvar::parseCommandLine(zelvar::argumentsOf(argc, argv));
    QApplication app(argc, argv);
    zelvar::ZelvarApp::configure(app);
    zelvar::applyCommandLine(commandLine);
#ifdef ZELVAR_BENCH_STAND
    zelvar::enlargeForStand(app, QSize(1920, 1080));
    zelvar::ZelvarApp window(zelvar::FrontEnd::walkUp);
    window.setStandMode(true);
    // As `zelvar --stand` does: the printer asked once the first frame is out.
    QObject::connect(&window, &zelvar::ZelvarApp::firstFramePainted, &window, [&window] {
        window.standFlow()->setCardPrinter(std::make_unique<zelvar::CardPrinter>());
    });
    window.resize(1920, 1080);
#else
    zelvar::ZelvarApp window;
#endif
    new FirstFrameProbe(&window);
    window.show();
    return QApplication::exec();
}
