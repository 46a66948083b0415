// A burst of 50 keystrokes 100 ms apart on a complete form, with scoring on the reference
// service over loopback: the service must see exactly one request.
#include "app/zelvar_app.h"
#include "sample_visitor.h"
#include "server/zelvar_server.h"
#include "settings/app_settings.h"
#include "ui/questionnaire/home_screen.h"
#include "ui/visitor/home_screen_state.h"

#include <cstdio>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <sstream>
#include <thread>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    zelvar::ZelvarApp::configure(app);

    std::ostringstream log;
    zelvar::ZelvarServer server({.host = "127.0.0.1", .port = 0, .rateLimit = 0}, log);
    const int port = server.bind().value_or(-1);
    std::thread serving([&] { server.serve(); });

    zelvar::AppSettings::instance().setServerUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
    zelvar::ZelvarApp window;
    window.show();
    zelvar::HomeScreenState& state = *window.homeScreen()->state();
    zelvar::fill(state, zelvar::manOfFifty());

    QLineEdit* name = window.homeScreen()->field(zelvar::FormField::name);
    name->setFocus();
    int typed = 0;
    QTimer burst;
    burst.setInterval(100);
    QObject::connect(&burst, &QTimer::timeout, [&] {
        QTest::keyClick(name, static_cast<char>('a' + typed % 26));
        if (++typed == 50)
            burst.stop();
    });
    burst.start();
    // The burst, the 800 ms pause and the reply.
    const bool done = QTest::qWaitFor([&] { return typed == 50 && !state.busy() && state.result(); }, 15000);
    QTest::qWait(1500); // a late second request would show up here

    server.stop();
    serving.join();
    int requests = 0;
    for (const char c : log.str())
        requests += c == '\n';
    std::printf("| requests for 50 keystrokes 100 ms apart | %d | – | – | exactly 1 | %s |\n", requests,
                done && requests == 1 ? "met" : "not met");
    return done && requests == 1 ? 0 : 1;
}
