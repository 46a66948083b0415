#include "app/command_line.h"
#include "app/zelvar_app.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    zelvar::ZelvarApp::configure(app);
    zelvar::applyCommandLine(QApplication::arguments());

    zelvar::ZelvarApp window;
    window.show();
    return QApplication::exec();
}
