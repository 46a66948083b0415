#include "app/command_line.h"
#include "app/service_link.h"
#include "app/session_bus.h"
#include "app/stand_stats.h"
#include "app/stand_supervisor.h"
#include "app/test_fault.h"
#include "app/theme.h"
#include "app/zelvar_app.h"
#include "platform/console.h"
#include "service/health_api.h"
#include "service/network.h"
#include "ui/questionnaire/home_screen.h"
#include "ui/result/card_printer.h"
#include "ui/stand/stand_flow.h"
#include "ui/visitor/home_screen_state.h"
#include "ui/visitor/remote_scoring.h"
#include "voice/audio_sink.h"

#include <cstdio>
#include <QApplication>
#include <QScreen>

namespace {

// A stand runs as the child of a small supervisor of its own, which starts it again if it dies
// or stops answering. The supervisor shows nothing: it needs no display.
int superviseStand(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    zelvar::SupervisorTimings timings;
    zelvar::testHooks::adjust(timings);
    zelvar::StandSupervisor supervisor(QCoreApplication::applicationFilePath(),
                                       QCoreApplication::arguments().mid(1), timings);
    QObject::connect(&supervisor, &zelvar::StandSupervisor::finished, &app, &QCoreApplication::exit);
    supervisor.start();
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    zelvar::prepareConsole();
    // Read before the application object exists: --help needs no display.
    const zelvar::CommandLine commandLine = zelvar::parseCommandLine(zelvar::argumentsOf(argc, argv));
    if (const std::optional<int> status = zelvar::answerWithoutWindow(commandLine))
        return *status;
    // A PIN file that cannot be read stops the start: a stand must not open without the PIN the
    // staff set, nor restart in a loop over it.
    std::optional<zelvar::StaffPin> staffPin;
    if (!commandLine.staffPinFile.isEmpty()) {
        QString error;
        staffPin = zelvar::StaffPin::fromFile(commandLine.staffPinFile, &error);
        if (!staffPin) {
            std::fputs((QStringLiteral("zelvar: ") + error + u'\n').toUtf8().constData(), stderr);
            return 2;
        }
    }
    // Likewise a token file: a stand set up to send its counts sends them, or does not start.
    zelvar::StatsDestination statsDestination;
    if (!commandLine.statsTokenFile.isEmpty()) {
        QString error;
        const std::optional<QByteArray> token =
            zelvar::StandStats::readToken(commandLine.statsTokenFile, &error);
        if (!token) {
            std::fputs((QStringLiteral("zelvar: ") + error + u'\n').toUtf8().constData(), stderr);
            return 2;
        }
        statsDestination.token = *token;
        statsDestination.service = zelvar::HealthApi::statsUrl(
            commandLine.statsServerUrl.isEmpty() ? commandLine.serverUrl : commandLine.statsServerUrl);
    }
    statsDestination.databaseFile = commandLine.statsDatabase;
    // And a certificate file: a stand that cannot trust its service would fail every visitor.
    if (!commandLine.serverCaFile.isEmpty()) {
        QString error = QStringLiteral("brak obsługi sieci: nie można zaufać certyfikatom z pliku ") +
                        commandLine.serverCaFile;
        const zelvar::Network* network = zelvar::network();
        if (!network || !network->trustFile(commandLine.serverCaFile, &error)) {
            std::fputs((QStringLiteral("zelvar: ") + error + u'\n').toUtf8().constData(), stderr);
            return 2;
        }
    }
    if (commandLine.stand)
        zelvar::keepToSessionBusThere();
    if (commandLine.stand && !zelvar::StandSupervisor::isSupervised())
        return superviseStand(argc, argv);

    // A stand draws no title bar of Qt's own under a Wayland kiosk compositor: nothing to close.
    if (commandLine.stand && !qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION"))
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
    QApplication app(argc, argv);
    zelvar::ZelvarApp::configure(app);
    zelvar::applyCommandLine(commandLine);
    if (commandLine.stand && QGuiApplication::primaryScreen())
        zelvar::enlargeForStand(app, QGuiApplication::primaryScreen()->size());

    zelvar::ZelvarApp window(commandLine.stand ? zelvar::FrontEnd::walkUp : zelvar::FrontEnd::form);
    window.setStaffGate(zelvar::StaffGate(std::move(staffPin)));
    window.setStandMode(commandLine.stand);
    window.setIdleReset(std::chrono::seconds(commandLine.idleResetSeconds));
    window.setStartLanguage(commandLine.language);
    // What a visitor meets only at the end of a visit waits for the first frame: the printer
    // (asking the system for it loads its printing plugins) and the counts with their file.
    if (commandLine.stand) {
        // What it counted and has not handed over yet waits in a file of its own, through any restart.
        if (!statsDestination.service.isEmpty() || !statsDestination.databaseFile.isEmpty())
            statsDestination.keepingFile = commandLine.statsKeepFile.isEmpty()
                                               ? zelvar::StandStats::defaultKeepingFile()
                                               : commandLine.statsKeepFile;
        QObject::connect(
            &window, &zelvar::ZelvarApp::firstFramePainted, &window,
            [&window, &commandLine, destination = std::move(statsDestination)]() mutable {
                // A stand prints straight to its printer, asked for once here; a desktop asks the
                // system's print dialog whenever the visitor prints.
                window.standFlow()->setCardPrinter(
                    std::make_unique<zelvar::CardPrinter>(commandLine.printer));
                // A stand counts its visitors, for its staff and, when told where, for its organiser.
                auto* stats = new zelvar::StandStats(
                    std::move(destination), std::chrono::seconds(commandLine.statsPeriodSeconds), &window);
                window.setStandStats(stats);
                // Its heartbeat says when the sound device its voice speaks on or the printer it
                // prints to is not there.
                stats->setFaultCheck([printer = commandLine.printer] {
                    std::vector<zelvar::stats::Fault> faults;
                    if (!zelvar::soundDevicePresent())
                        faults.push_back(zelvar::stats::Fault::noSound);
                    if (!zelvar::CardPrinter(printer).hasPrinter())
                        faults.push_back(zelvar::stats::Fault::noPrinter);
                    return faults;
                });
                if (stats->link())
                    window.addServiceLink(stats->link());
            },
            Qt::SingleShotConnection);
    }
    // A stand's visitor cannot mend a network: when the service gives no result, the same core
    // scores it here, and the staff see why the service did not.
    if (zelvar::StandFlow* flow = window.standFlow(); flow && !commandLine.serverUrl.isEmpty()) {
        zelvar::HomeScreenState* state = flow->state();
        state->setScoresLocallyOnFailure(true);
        auto* scoring =
            new zelvar::ServiceLink(zelvar::ServiceLink::Kind::scoring,
                                    zelvar::HealthApi::serviceUrl(commandLine.serverUrl), {}, &window);
        window.addServiceLink(scoring);
        QObject::connect(&state->remote(), &zelvar::RemoteScoring::resultArrived, scoring,
                         [scoring] { scoring->note(zelvar::ServiceLink::State::answers); });
        QObject::connect(&state->remote(), &zelvar::RemoteScoring::failed, scoring,
                         [scoring](const zelvar::Message&, bool fromService) {
                             if (fromService)
                                 scoring->note(zelvar::ServiceLink::State::answers);
                             else
                                 scoring->probe();
                         });
        scoring->probe();
    }
    QObject::connect(&window, &zelvar::ZelvarApp::standLeft, &app, [] { QCoreApplication::exit(0); });
    zelvar::Heartbeat heartbeat;
    zelvar::testHooks::arm(window.standFlow() ? *window.standFlow()->state() : *window.homeScreen()->state(),
                           window);
    if (commandLine.stand) {
        // The first frame already the screen's size: a kiosk compositor shows it as it comes.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            window.resize(screen->size());
        window.showFullScreen();
    } else
        window.show();
    return QApplication::exec();
}
