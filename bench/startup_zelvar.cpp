// The application as it starts for a visitor, up to its first painted frame.
#include "app/command_line.h"
#include "app/zelvar_app.h"
#include "first_frame_probe.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const zelvar::CommandLine commandLine = zelvar::parseCommandLine(zelvar::argumentsOf(argc, argv));
    QApplication app(argc, argv);
    zelvar::ZelvarApp::configure(app);
    zelvar::applyCommandLine(commandLine);
    zelvar::ZelvarApp window;
    new FirstFrameProbe(&window);
    window.show();
    return QApplication::exec();
}
