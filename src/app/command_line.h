#pragma once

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
        usageError
    };

    // Seconds without input before a stand forgets its visitor, unless given: 120 at a stand.
    static constexpr int standIdleSeconds = 120;
    // The longest idle time accepted: a day.
    static constexpr int maxIdleSeconds = 24 * 60 * 60;

    Action action = Action::run;
    QString error = {};       // one Polish line, for a usage error
    QString serverUrl = {};   // trimmed; empty scores locally
    bool stand = false;       // full screen, larger touch targets, no saving to files
    int idleResetSeconds = 0; // 0: never
};

// The process's arguments, the program name first, before Qt has seen them.
[[nodiscard]] QStringList argumentsOf(int argc, const char* const* argv);

[[nodiscard]] CommandLine parseCommandLine(const QStringList& arguments);

// The help, in Polish, made from the same option list the parser reads.
[[nodiscard]] QString helpText();

// Prints the help, the version or the error and gives the exit status; nothing for a run.
[[nodiscard]] std::optional<int> answerWithoutWindow(const CommandLine& commandLine);

// Hands what the command line chose to the application's settings.
void applyCommandLine(const CommandLine& commandLine);

} // namespace zelvar
