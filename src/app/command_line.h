#pragma once

#include "settings/display_mode.h"
#include "settings/language.h"
#include "stats/tally.h"

#include <optional>
#include <QString>
#include <QStringList>

namespace zelvar {

// What the command line asks for. It is read before any application object exists, so that
// --help, --version and a mistake are answered anywhere, with or without a display.
struct CommandLine
{
    enum class Action
    {
        run,
        help,
        version,
        setStaffPin, // asks for a new staff PIN on the terminal and writes its file
        usageError
    };

    // Seconds without input before a stand forgets its visitor, unless given: 120 at a stand.
    static constexpr int standIdleSeconds = 120;
    // The longest idle time accepted: a day.
    static constexpr int maxIdleSeconds = 24 * 60 * 60;

    // The longest printer name taken: CUPS's own limit is far below it.
    static constexpr qsizetype maxPrinterNameLength = 256;
    // The longest file path taken.
    static constexpr qsizetype maxPathLength = 4096;

    Action action = Action::run;
    QString error = {};                   // one Polish line, for a usage error
    QString serverUrl = {};               // trimmed; empty scores locally
    bool stand = false;                   // locked full screen, larger touch targets, no files, no dialogs
    int idleResetSeconds = 0;             // 0: never
    std::optional<DisplayMode> mode = {}; // the staff's choice of answer mode, when given
    QString printer = {};                 // the printer a stand prints to; empty: the default
    Language language = Language::pl;     // the language at start, and after each idle reset
    QString notice = {};                  // one Polish line for the staff on a run, such as a retired option
    QString staffPinFile = {};            // the staff PIN's file a stand asks for; empty: none
    QString statsTokenFile = {};          // the stand's token for sending its counts to the service
    QString statsServerUrl = {};          // where the counts go; empty: to serverUrl, if any
    QString statsDatabase = {};           // an SQLite file a stand without a service keeps its counts in
    QString statsKeepFile = {};           // where counts not yet handed over wait; empty: the default
    QString serverCaFile = {};            // PEM certificates trusted for the services beside the system's
    int statsPeriodSeconds = static_cast<int>(stats::Tally::defaultPeriod.count()); // one batch's span
    // The longest period taken: a day.
    static constexpr int maxStatsPeriodSeconds = 24 * 60 * 60;
};

// The process's arguments, the program name first, before Qt has seen them.
[[nodiscard]] QStringList argumentsOf(int argc, const char* const* argv);

[[nodiscard]] CommandLine parseCommandLine(const QStringList& arguments);

// The help, in Polish, made from the same option list the parser reads.
[[nodiscard]] QString helpText();

// Prints the help, the version or the error, or sets the staff PIN, and gives the exit status;
// nothing for a run.
[[nodiscard]] std::optional<int> answerWithoutWindow(const CommandLine& commandLine);

// Hands what the command line chose to the application's settings.
void applyCommandLine(const CommandLine& commandLine);

} // namespace zelvar
