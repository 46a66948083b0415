/*
 * Turns the program's arguments into a checked CommandLine and answers the requests that need no
 * window. argumentsOf decodes the list, parseCommandLine checks it against one Options table and
 * stops at the first problem, and answerWithoutWindow prints the help, the version or the error,
 * or stores a staff code. A rejected argument travels as an action with its message, and printing
 * is left to answerWithoutWindow. The checks in parseCommandLine depend on their order, since
 * several look at fields that earlier blocks filled. For a normal run, applyCommandLine then hands
 * the server address and the mode to AppSettings.
 */
#include "command_line.h"

#include "idle_watcher.h"
#include "platform/secret_input.h"
#include "service/health_api.h"
#include "service/network.h"
#include "settings/app_settings.h"
#include "staff_pin.h"
#include "stand_supervisor.h"
#include "stats/batch.h"
#include "wire/quoted_name.h"
#include "wire/service_error.h"

#include <algorithm>
#include <cstdio>
#include <QCommandLineParser>

namespace zelvar {

namespace {

// Kept apart from 1, which setStaffPin returns when a code is refused or cannot be written, so a
// script can tell a mistyped option from a failed action.
constexpr int usageErrorStatus = 2;

QCommandLineOption hidden(QCommandLineOption option)
{
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

// One table serves the parser, the error messages and the help text. The parser finds an option by
// its names, so parseCommandLine and helpText can each build a table of their own. An option with
// a value name takes a value; one without is a plain switch, and parseErrorOf relies on that
// difference.
struct Options
{
    QCommandLineOption server{
        QStringLiteral("server"),
        QStringLiteral("liczy wynik w usłudze obliczeniowej pod adresem URL (http:// lub "
                       "https://), np. http://127.0.0.1:8080; bez tej opcji wynik liczony "
                       "jest lokalnie"),
        QStringLiteral("URL")};
    QCommandLineOption stand{
        QStringLiteral("stand"),
        QStringLiteral("tryb stoiska: pełny ekran, którego zwiedzający nie zamkną, większe pola "
                       "do dotykania, bez ustawień, wynik drukowany od razu bez okna dialogowego "
                       "i nigdy nie zapisywany; formularz czyści się po %1 s bez dotyku (zob. "
                       "--idle-reset); obsługa kończy go skrótem Ctrl+Alt+Q (z kodem, zob. "
                       "--staff-pin-file); stoisko uruchamia się ponownie, gdy ulegnie awarii "
                       "albo przestanie odpowiadać")
            .arg(CommandLine::standIdleSeconds)};
    // The two arg calls fill %1 and then %2, so their order matters: the countdown's length first,
    // the stand's default second. Both come from the constants in the code, which keeps the help
    // in step when they change.
    QCommandLineOption idleReset{
        QStringLiteral("idle-reset"),
        QStringLiteral("czyści formularz po tylu sekundach bez klawiatury, myszy i dotyku, "
                       "po %1 s odliczania; 0 wyłącza (domyślnie wyłączone, w trybie "
                       "stoiska %2)")
            .arg(IdleWatcher::countdownSeconds)
            .arg(CommandLine::standIdleSeconds),
        QStringLiteral("SEKUNDY")};
    QCommandLineOption mode{QStringLiteral("mode"),
                            QStringLiteral("sposób odpowiadania na pytania o nawyki: standardowy, "
                                           "zKalkulatorami albo klasyczny (domyślnie standardowy)"),
                            QStringLiteral("TRYB")};
    QCommandLineOption printer{QStringLiteral("printer"),
                               QStringLiteral("drukarka, na której stoisko drukuje kartę wyniku "
                                              "(domyślnie drukarka domyślna systemu)"),
                               QStringLiteral("NAZWA")};
    QCommandLineOption language{
        QStringLiteral("lang"),
        QStringLiteral("język na starcie i po każdym wyczyszczeniu formularza: pl, en "
                       "albo uk (domyślnie pl); zwiedzający zmieniają go przyciskami "
                       "PL, EN i УКР"),
        QStringLiteral("KOD")};
    // Retired: a stand always walks its visitor through one step at a time. Still taken, so that a
    // stand set up with it starts, with a word for the staff on standard error.
    QCommandLineOption form = hidden(QCommandLineOption(QStringLiteral("form"), QStringLiteral("wycofana")));
    QCommandLineOption staffPinFile{
        QStringLiteral("staff-pin-file"),
        QStringLiteral("plik z kodem obsługi (zapisany przez --set-staff-pin): stoisko pyta o ten kod, "
                       "zanim obsługa je zakończy"),
        QStringLiteral("PLIK")};
    QCommandLineOption setStaffPin{QStringLiteral("set-staff-pin"),
                                   QStringLiteral("pyta dwa razy o nowy kod obsługi (od %1 do %2 cyfr, bez "
                                                  "wyświetlania) i zapisuje go do PLIKU jako skrót z solą")
                                       .arg(StaffPin::minDigits)
                                       .arg(StaffPin::maxDigits),
                                   QStringLiteral("PLIK")};
    // The limit is held in bytes and shown in KiB by whole-number division, so a limit that is not
    // a multiple of 1024 would be shown rounded down.
    QCommandLineOption serverCa{
        QStringLiteral("server-ca"),
        QStringLiteral("certyfikaty (PEM) urzędu, któremu stoisko ufa, poza systemowymi, dla --server i "
                       "--stats-server: własny urząd organizatora (najwyżej %1 KiB)")
            .arg(maxCertificateFileBytes / 1024),
        QStringLiteral("PLIK")};
    QCommandLineOption statsToken{
        QStringLiteral("stats-token"),
        QStringLiteral("z --stats-server albo --server: stoisko wysyła do usługi sumy odwiedzin (nigdy "
                       "pojedynczej osoby, najmniej %1 ukończonych naraz) z tokenem z PLIKU (z "
                       "zelvar-server --add-stand)")
            .arg(stats::minFinished),
        QStringLiteral("PLIK")};
    QCommandLineOption statsServer{
        QStringLiteral("stats-server"),
        QStringLiteral("usługa (http:// lub https://), do której idą same sumy (z --stats-token); wynik "
                       "liczony jest lokalnie, chyba że podano --server, i żadna ankieta nie opuszcza "
                       "stoiska"),
        QStringLiteral("URL")};
    QCommandLineOption statsDb{QStringLiteral("stats-db"),
                               QStringLiteral("stoisko bez usługi zapisuje te sumy w pliku SQLite"),
                               QStringLiteral("PLIK")};
    QCommandLineOption statsKeep{
        QStringLiteral("stats-keep"),
        QStringLiteral("plik SQLite, w którym stoisko przechowuje sumy jeszcze nieprzekazane (okres w toku, "
                       "paczki czekające), aby przetrwały wyjście, awarię i zanik zasilania; domyślnie "
                       "%1")
            .arg(QStringLiteral("~/.local/share/Brimlow/zelvar/stand-counts.db (Windows: "
                                "%LOCALAPPDATA%\\Brimlow\\zelvar\\stand-counts.db)")),
        QStringLiteral("PLIK")};
    // The upper limit shown here is the same constant parseCommandLine checks against, and the
    // default is the tally's own. The word for a quarter of an hour is plain text, though, and has
    // to be changed by hand if defaultPeriod changes.
    QCommandLineOption statsPeriod{
        QStringLiteral("stats-period"),
        QStringLiteral("okres jednej paczki sum w sekundach, od 1 do %1 (domyślnie %2, kwadrans)")
            .arg(CommandLine::maxStatsPeriodSeconds)
            .arg(stats::Tally::defaultPeriod.count()),
        QStringLiteral("SEKUNDY")};
    // Help and version are declared as ordinary options, so the parser only records them, and
    // parseCommandLine turns them into actions.
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("pokazuje tę pomoc i kończy działanie")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("pokazuje wersję i kończy działanie")};

    // Every option has to be listed here as well as declared above: one left out would be unknown
    // to the parser and absent from the help and the missing-value message. The order is also the
    // order of the help text.
    [[nodiscard]] QList<QCommandLineOption> all() const
    {
        return {server,  serverCa,  stand,        form,        idleReset,  mode,
                printer, language,  staffPinFile, setStaffPin, statsToken, statsServer,
                statsDb, statsKeep, statsPeriod,  help,        version};
    }
};

QString quoted(const QString& text)
{
    return QString::fromStdString(quotedName(text.toStdString()));
}

// Puts back the dashes that the parser strips from names: "h" becomes "-h" and "server" becomes
// "--server".
QString dashed(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// Sets only the action and the message, so whatever parseCommandLine had gathered before the
// problem is dropped. The message carries no program name; answerWithoutWindow puts "zelvar: " in
// front.
CommandLine usageError(const QString& message)
{
    return {.action = CommandLine::Action::usageError, .error = message};
}

// A service's base address as --server and --stats-server take it; the reason when it is not one.
std::optional<QString> addressProblem(const QString& address)
{
    // The address is built only to see whether that throws, and the result is dropped. Only
    // ServiceError counts as a bad address; any other exception passes through to the caller.
    try {
        (void)HealthApi::serviceUrl(address);
        return std::nullopt;
    } catch (const ServiceError& error) {
        // At most 256 characters of the address are repeated, so that an overlong argument cannot
        // flood the message. The error's kind picks the ending: parts that are not allowed in a
        // base address, or no full http or https address at all.
        return QStringLiteral("nieprawidłowy adres usługi ") + quoted(address.left(256)) +
               (error.kind() == ServiceError::Kind::addressParts
                    ? QStringLiteral(": bez zapytania (?), fragmentu (#) i danych logowania (@)")
                    : QStringLiteral(": oczekiwany pełny adres http:// lub https://"));
    }
}

// A file an option names: given, and not longer than a path can be.
bool isPath(const QString& path)
{
    // Looks at the text alone. Whether the file exists or can be opened is not asked here, so a
    // wrong path still passes parsing.
    return !path.isEmpty() && path.size() <= CommandLine::maxPathLength;
}

// QCommandLineParser's own messages are English; ours name the option that lacks its value.
QString parseErrorOf(const QCommandLineParser& parser, const QStringList& arguments, const Options& options)
{
    // Unknown names come first, and only the first is reported. With the parser's default handling
    // of single dashes, "-lang" is read as the letters l, a, n and g, so the message then names
    // "-l".
    if (!parser.unknownOptionNames().isEmpty())
        return QStringLiteral("nieznana opcja ") + quoted(dashed(parser.unknownOptionNames().constFirst()));
    // A value is missing only when its option is the last argument, because otherwise the parser
    // takes the next argument as the value. So "--stand --server" ends up here, while "--server
    // --stand" reads "--stand" as the address. The list must not be empty, which holds as long as
    // it starts with the program's name.
    for (const QCommandLineOption& option : options.all()) {
        if (option.valueName().isEmpty())
            continue;
        for (const QString& name : option.names()) {
            if (arguments.constLast() == dashed(name))
                return QStringLiteral("opcja ") + quoted(dashed(name)) + QStringLiteral(" wymaga wartości ") +
                       option.valueName();
        }
    }
    // What remains is, for example, a value given to a plain switch, as in "--stand=1".
    return QStringLiteral("nieprawidłowe argumenty");
}

// UTF-8 bytes, which the console is set to take: a Windows code page would lose the Polish
// letters.
void printLine(std::FILE* stream, const QString& text)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fputc('\n', stream);
}

// Asked twice on the terminal, never shown, and only its salted hash written.
int setStaffPin(const QString& file)
{
    // The prompts and the outcome go to standard error, which leaves standard output to the help
    // and the version.
    std::fputs(QStringLiteral("Nowy kod obsługi (od %1 do %2 cyfr): ")
                   .arg(StaffPin::minDigits)
                   .arg(StaffPin::maxDigits)
                   .toUtf8()
                   .constData(),
               stderr);
    std::fflush(stderr);
    const std::optional<std::string> first = readSecretLine();
    // The code is checked before it is asked for again, so an unacceptable one is refused at once.
    // The test for a missing line has to come first, since the code is read through the optional.
    if (!first || !StaffPin::isAcceptable(QString::fromStdString(*first))) {
        printLine(stderr, QStringLiteral("zelvar: kod obsługi musi mieć od %1 do %2 cyfr")
                              .arg(StaffPin::minDigits)
                              .arg(StaffPin::maxDigits));
        return 1;
    }
    std::fputs("Powtórz kod: ", stderr);
    std::fflush(stderr);
    const std::optional<std::string> second = readSecretLine();
    // A second line that could not be read counts as a mismatch. The file is written only below
    // this point, so an existing code stays as it was.
    if (!second || *second != *first) {
        printLine(stderr, QStringLiteral("zelvar: kody się różnią; nic nie zapisano"));
        return 1;
    }
    QString error;
    if (!StaffPin::writeFile(file, QString::fromStdString(*first), &error)) {
        printLine(stderr, QStringLiteral("zelvar: nie można zapisać pliku kodu obsługi: ") + error);
        return 1;
    }
    printLine(stderr, QStringLiteral("Zapisano kod obsługi w ") + quoted(file));
    return 0;
}

} // namespace

// Needs no QApplication, so the options can be read before one is created. The program's name
// stays as the first element: the parser skips that element, and without it the first real option
// would be lost.
QStringList argumentsOf(int argc, const char* const* argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Returns at the first problem, so a user sees one message at a time. The list must begin with the
// program's name.
CommandLine parseCommandLine(const QStringList& arguments)
{
    const Options options;
    QCommandLineParser parser;
    parser.addOptions(options.all());
    // parse only reports failure, whereas QCommandLineParser's process would print its own message
    // and end the program.
    if (!parser.parse(arguments))
        return usageError(parseErrorOf(parser, arguments, options));
    // Help wins over version, and both win over the checks below: "--help --server x" shows the
    // help without looking at the address. An unknown option has already been refused above, even
    // beside --help.
    if (parser.isSet(options.help))
        return {.action = CommandLine::Action::help};
    if (parser.isSet(options.version))
        return {.action = CommandLine::Action::version};
    // Setting a code is a task of its own: the result carries just the file, and other options on
    // the same line are neither checked nor kept.
    if (parser.isSet(options.setStaffPin)) {
        const QString file = parser.value(options.setStaffPin);
        if (file.isEmpty() || file.size() > CommandLine::maxPathLength)
            return usageError(QStringLiteral("nieprawidłowa ścieżka pliku kodu obsługi"));
        return {.action = CommandLine::Action::setStaffPin, .staffPinFile = file};
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("nieoczekiwany argument ") +
                          quoted(parser.positionalArguments().constFirst()));

    CommandLine commandLine;
    // isSet tells an option given with an empty value from one that is absent, so an empty address
    // is still put to the check instead of passing as "no server".
    if (parser.isSet(options.server)) {
        commandLine.serverUrl = parser.value(options.server).trimmed();
        if (const auto problem = addressProblem(commandLine.serverUrl))
            return usageError(*problem);
    }
    if (parser.isSet(options.statsServer)) {
        commandLine.statsServerUrl = parser.value(options.statsServer).trimmed();
        if (const auto problem = addressProblem(commandLine.statsServerUrl))
            return usageError(*problem);
        // Only the token's presence is settled here; its path is checked further down.
        if (!parser.isSet(options.statsToken))
            return usageError(QStringLiteral("--stats-server wymaga --stats-token"));
    }
    // Has to stay below the two address blocks: it looks at the addresses they fill, and would
    // refuse every certificate file if it came first.
    if (parser.isSet(options.serverCa)) {
        commandLine.serverCaFile = parser.value(options.serverCa);
        if (!isPath(commandLine.serverCaFile))
            return usageError(QStringLiteral("nieprawidłowa ścieżka pliku certyfikatu"));
        if (commandLine.serverUrl.isEmpty() && commandLine.statsServerUrl.isEmpty())
            return usageError(QStringLiteral("--server-ca wymaga --server albo --stats-server"));
    }
    if (parser.isSet(options.statsKeep)) {
        commandLine.statsKeepFile = parser.value(options.statsKeep);
        if (!isPath(commandLine.statsKeepFile))
            return usageError(QStringLiteral("nieprawidłowa ścieżka pliku przechowywanych sum"));
    }
    commandLine.stand = parser.isSet(options.stand);
    if (parser.isSet(options.form))
        commandLine.notice =
            QStringLiteral("opcja --form jest wycofana: stoisko zawsze prowadzi krok po kroku");
    if (parser.isSet(options.staffPinFile)) {
        commandLine.staffPinFile = parser.value(options.staffPinFile);
        if (commandLine.staffPinFile.isEmpty() ||
            commandLine.staffPinFile.size() > CommandLine::maxPathLength)
            return usageError(QStringLiteral("nieprawidłowa ścieżka pliku kodu obsługi"));
    }
    // The token goes with either address, so --server alone is enough. It must be read before
    // --stats-db, which refuses to stand beside it.
    if (parser.isSet(options.statsToken)) {
        commandLine.statsTokenFile = parser.value(options.statsToken);
        if (commandLine.statsTokenFile.isEmpty() ||
            commandLine.statsTokenFile.size() > CommandLine::maxPathLength)
            return usageError(QStringLiteral("nieprawidłowa ścieżka pliku tokenu"));
        if (commandLine.serverUrl.isEmpty() && commandLine.statsServerUrl.isEmpty())
            return usageError(QStringLiteral("--stats-token wymaga --stats-server albo --server"));
    }
    // Since --stats-server requires a token, this also rules out a database together with
    // --stats-server. A database beside a plain --server is accepted: results then come from the
    // service while the counts stay in the file.
    if (parser.isSet(options.statsDb)) {
        commandLine.statsDatabase = parser.value(options.statsDb);
        if (commandLine.statsDatabase.isEmpty() ||
            commandLine.statsDatabase.size() > CommandLine::maxPathLength)
            return usageError(QStringLiteral("nieprawidłowa ścieżka bazy statystyk"));
        // One destination: a file taken silently instead of the service would hide the counts.
        if (!commandLine.statsTokenFile.isEmpty())
            return usageError(QStringLiteral("--stats-db wyklucza --stats-token"));
    }
    // A keeping file with nothing to keep for would be a set-up's mistake, not a choice.
    if (!commandLine.statsKeepFile.isEmpty() && commandLine.statsTokenFile.isEmpty() &&
        commandLine.statsDatabase.isEmpty())
        return usageError(QStringLiteral("--stats-keep wymaga --stats-token albo --stats-db"));
    if (parser.isSet(options.statsPeriod)) {
        bool number = false;
        const QString value = parser.value(options.statsPeriod).trimmed();
        // toInt gives 0 and clears the flag for text that is no number and for one too large for
        // an int, so the flag is tested before the range.
        const int seconds = value.toInt(&number);
        if (!number || seconds < 1 || seconds > CommandLine::maxStatsPeriodSeconds)
            return usageError(QStringLiteral("nieprawidłowy okres statystyk ") + quoted(value.left(64)) +
                              QStringLiteral(": oczekiwana liczba sekund od 1 do %1")
                                  .arg(CommandLine::maxStatsPeriodSeconds));
        commandLine.statsPeriodSeconds = seconds;
    }
    // The default depends on stand, which is read above, and is set before the option so that an
    // explicit value replaces it. "--stand --idle-reset 0" therefore leaves the reset off, and
    // without --stand it is off unless asked for.
    commandLine.idleResetSeconds = commandLine.stand ? CommandLine::standIdleSeconds : 0;
    if (parser.isSet(options.idleReset)) {
        bool number = false;
        const QString value = parser.value(options.idleReset).trimmed();
        const int seconds = value.toInt(&number);
        if (!number || seconds < 0 || seconds > CommandLine::maxIdleSeconds)
            return usageError(
                QStringLiteral("nieprawidłowy czas bezczynności ") + quoted(value) +
                QStringLiteral(": oczekiwana liczba sekund od 0 do %1").arg(CommandLine::maxIdleSeconds));
        commandLine.idleResetSeconds = seconds;
    }
    // Without the option the mode stays unset, which applyCommandLine takes to mean that the
    // current setting is left alone.
    if (parser.isSet(options.mode)) {
        const QString value = parser.value(options.mode).trimmed();
        commandLine.mode = displayModeNamed(value);
        if (!commandLine.mode)
            return usageError(QStringLiteral("nieznany tryb ") + quoted(value.left(64)) +
                              QStringLiteral(": oczekiwany standardowy, zKalkulatorami albo klasyczny"));
    }
    if (parser.isSet(options.language)) {
        const QString value = parser.value(options.language).trimmed();
        const std::optional<Language> language = languageFromCode(value);
        if (!language)
            return usageError(QStringLiteral("nieznany język ") + quoted(value.left(64)) +
                              QStringLiteral(": oczekiwany pl, en albo uk"));
        commandLine.language = *language;
    }
    if (parser.isSet(options.printer)) {
        const QString value = parser.value(options.printer).trimmed();
        // all_of is true for an empty name, so emptiness is tested separately below. Spaces count
        // as printable and are allowed inside the name; those at its ends are already trimmed.
        const bool printable = std::all_of(value.cbegin(), value.cend(), [](QChar c) { return c.isPrint(); });
        if (value.isEmpty() || value.size() > CommandLine::maxPrinterNameLength || !printable)
            return usageError(QStringLiteral("nieprawidłowa nazwa drukarki: oczekiwane od 1 do %1 "
                                             "znaków bez znaków sterujących")
                                  .arg(CommandLine::maxPrinterNameLength));
        commandLine.printer = value;
    }
    return commandLine;
}

// Works in two passes, because the description column can be placed only once the longest option
// name is known. The first pass collects names and descriptions in matching order; the second lays
// them out.
QString helpText()
{
    QStringList names;
    QStringList descriptions;
    for (const QCommandLineOption& option : Options().all()) {
        QStringList dashedNames;
        for (const QString& name : option.names())
            dashedNames << dashed(name);
        QString line = dashedNames.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty())
            line += u' ' + option.valueName();
        names << line;
        descriptions << option.description();
    }
    // The widest entry sets the column: "--stats-period SEKUNDY" has 22 characters, so
    // descriptions start after 2 + 22 + 2 = 26.
    qsizetype width = 0;
    for (const QString& name : names)
        width = qMax(width, name.size());

    QString text =
        QStringLiteral("Użycie: zelvar [opcje]\n\n"
                       "Zelvar — wiek Twojego zdrowia: kwestionariusz na stoiska wydarzeń i wystaw.\n\n"
                       "Opcje:\n");
    // Descriptions wrap at 80 columns, under their own start.
    const qsizetype indent = 2 + width + 2;
    for (qsizetype i = 0; i < names.size(); ++i) {
        QString line = QStringLiteral("  ") + names[i].leftJustified(width + 2);
        // Marks where the current row begins inside line, which may already hold several rows, so
        // that size minus lineStart is the row's length so far.
        qsizetype lineStart = 0;
        bool first = true;
        for (const QString& word : descriptions[i].split(u' ')) {
            // The added 1 is the space before the word. A row ends at 79 characters at most, which
            // leaves 53 for the description after an indent of 26. The first word of a row is
            // never moved, so one too long for any row runs over the edge instead of leaving an
            // empty row behind.
            if (!first && line.size() - lineStart + 1 + word.size() > 79) {
                line += u'\n' + QString(indent, u' ');
                // The row starts right after the line break, so its indent counts towards the 79
                // characters.
                lineStart = line.size() - indent;
                first = true;
            }
            line += (first ? QString() : QStringLiteral(" ")) + word;
            first = false;
        }
        text += line + u'\n';
    }
    return text;
}

// No value means that the program should go on and open its window; a number is the exit status to
// end with instead. The notice of a normal run is printed here too, so this is more than a query
// and should be called once.
std::optional<int> answerWithoutWindow(const CommandLine& commandLine)
{
    switch (commandLine.action) {
    case CommandLine::Action::run:
        // Once for the staff: a stand's supervisor has said it already to the child it starts
        // with the same options, and again at every restart.
        if (!commandLine.notice.isEmpty() && !StandSupervisor::isSupervised())
            printLine(stderr, QStringLiteral("zelvar: ") + commandLine.notice);
        return std::nullopt;
    case CommandLine::Action::help:
        std::fputs(helpText().toUtf8().constData(), stdout);
        return 0;
    case CommandLine::Action::version:
        // ZELVAR_VERSION has to be a string literal, because it is joined to the text before it at
        // compile time.
        printLine(stdout, QStringLiteral("zelvar " ZELVAR_VERSION));
        return 0;
    case CommandLine::Action::setStaffPin:
        return setStaffPin(commandLine.staffPinFile);
    case CommandLine::Action::usageError:
        printLine(stderr, QStringLiteral("zelvar: ") + commandLine.error);
        return usageErrorStatus;
    }
    // Reached only by an action without a case above, and treated as a usage error so that it
    // cannot pass for success.
    return usageErrorStatus;
}

// The address is handed over even when empty, so a run without --server does not keep one set
// earlier. The mode is handed over only when given. The other fields are not applied here and have
// to be read from commandLine itself.
void applyCommandLine(const CommandLine& commandLine)
{
    AppSettings::instance().setServerUrl(commandLine.serverUrl);
    if (commandLine.mode)
        AppSettings::instance().setDisplayMode(*commandLine.mode);
}

} // namespace zelvar
