/*
 * Turns the command line into either one administrative command on the statistics store or a
 * running server. Most options are gathered first and acted on after the loop, and a stand command
 * ends the process before a server is built. Otherwise the server is constructed, bound, told to
 * heed stop signals, and serves until stopped. The exit status is 0 for success, 1 when the work
 * itself fails, and 2 for unusable arguments or input. Diagnostics go to standard error, leaving
 * standard output to tokens, the stand list and the help text.
 */
#include "platform/console.h"
#include "platform/secret_input.h"
#include "zelvar_server.h"
#ifdef ZELVAR_WITH_STATS
#include "password_line.h"
#include "platform/digest.h"
#include "stats/clock.h"
#include "store/private_file.h"
#include "store/stats_store.h"
#endif

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The rate limits, the paths and the silence period come from the values the program uses, but the
// host, port 8080 and the range 1–1440 are written out, so this text must follow when those
// defaults or main's checks change.
std::string usage()
{
    using namespace zelvar::protocol;
    return "Użycie: zelvar-server [opcje]\n\n"
           "Referencyjna usługa obliczeniowa Zelvar: POST " +
           std::string(servicePath) +
           ".\n\n"
           "Opcje:\n"
           "  --host ADRES        adres nasłuchu (domyślnie 127.0.0.1)\n"
           "  --port PORT         port (domyślnie 8080; 0 wybiera wolny port)\n"
           "  --rate-limit N      najwięcej N żądań na sekundę z jednego adresu, stale (domyślnie " +
           std::to_string(defaultRateLimit) +
           "; 0 wyłącza limit)\n"
           "  --rate-burst B      ponad limit do B żądań naraz po przerwie (domyślnie " +
           std::to_string(defaultRateBurst) +
           "; 0 bez nadwyżki)\n"
           "  --trusted-proxy ADRES  pośrednik (np. nginx), któremu ufa: dla jego połączeń klientem jest\n"
           "                      ostatni adres z X-Forwarded-For; można podać wiele razy\n"
           "  --stats-db BAZA     przyjmuje liczniki stoisk (POST " +
           std::string(statsPath) +
           ") i sumuje je w BAZIE: plik SQLite\n"
           "                      albo postgresql://… (wiele instancji za nginx)\n"
           "  --stats-password-file PLIK  hasło organizatora do strony " +
           std::string(statsPagePath) +
           " (z --set-stats-password)\n"
           "  --stand-silent-after MINUTY  stoisko bez sygnału dłużej jest na stronie milczące (1–1440;\n"
           "                      domyślnie " +
           std::to_string(zelvar::ServerOptions{}.standSilentMinutes) +
           ")\n"
           "  --set-stats-password PLIK  czyta hasło (dwa razy) ze standardowego wejścia, zapisuje PLIK i "
           "kończy\n"
           "  --add-stand NAZWA   z --stats-db: dodaje stoisko, wypisuje jego token (jedyny raz) i kończy;\n"
           "                      nazwa: 1–40 bajtów UTF-8, litery, cyfry, spacje, '-' i '_'\n"
           "  --token-file PLIK   z --add-stand lub --rotate-stand: token do PLIKU (prawa 0600) zamiast na\n"
           "                      wyjście\n"
           "  --list-stands       z --stats-db: wypisuje stoiska (nazwa, stan tokenu, utworzone, ostatnia\n"
           "                      paczka) i kończy\n"
           "  --revoke-stand NAZWA  z --stats-db: unieważnia token stoiska (od razu odrzucany) i kończy;\n"
           "                      jego liczniki zostają\n"
           "  --rotate-stand NAZWA  z --stats-db: daje stoisku nowy token, wypisuje go (jedyny raz) i "
           "kończy;\n"
           "                      stary jest od razu odrzucany\n"
           "  --help              pokazuje tę pomoc\n";
}

std::optional<int> number(std::string_view text, int lowest, int highest)
{
    // Nine digits reach at most 999999999, so value cannot overflow a 32-bit int in the loop
    // below. Leading zeros count too: 0000008080 has ten characters and is refused although 8080
    // may be in range.
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        // Signs and spaces are refused like anything else that is no digit, so -1 and +80 both
        // yield nothing.
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// Standard error is unbuffered, so each << would be a write of its own, and whoever reads the
// output (a supervisor, a test waiting for the address) could see half a line. One write each.
void say(const std::string& text)
{
    std::cerr.write(text.data(), static_cast<std::streamsize>(text.size()));
    std::cerr.flush();
}

// Ends the process with status 2. Since it never returns, callers may dereference an optional
// right after the check that leads here, without an else branch.
[[noreturn]] void badUsage(const std::string& message)
{
    say("zelvar-server: " + message + "\n\n" + usage());
    std::exit(2);
}

#ifdef ZELVAR_WITH_STATS
// The password typed twice, and its file written; the password is never shown.
int setStatsPassword(const std::string& path)
{
    say("Hasło organizatora (co najmniej " + std::to_string(zelvar::PasswordLine::minLength) + " znaków): ");
    // One more than the longest allowed, which leaves room for the length check below to notice a
    // password that is too long.
    const auto first = zelvar::readSecretLine(zelvar::PasswordLine::maxLength + 1);
    say("\nJeszcze raz: ");
    const auto second = zelvar::readSecretLine(zelvar::PasswordLine::maxLength + 1);
    say("\n");
    if (!first || !second || *first != *second) {
        say("zelvar-server: hasła się różnią albo ich nie podano\n");
        return 2;
    }
    // The message spells its bounds out as literals, so it has to change together with minLength
    // and maxLength.
    if (first->size() < zelvar::PasswordLine::minLength || first->size() > zelvar::PasswordLine::maxLength) {
        say("zelvar-server: hasło musi mieć od 8 do 128 znaków\n");
        return 2;
    }
    std::string error;
    if (!zelvar::PasswordLine::writeFile(path, *first, &error)) {
        say("zelvar-server: " + error + "\n");
        return 1;
    }
    say("zelvar-server: zapisano " + path + "\n");
    return 0;
}

// A new stand and its token, shown once (or written to a file of the owner's alone): the store
// keeps only the token's hash. A failure leaves no file behind, and no valid token without one.
int addStand(const std::string& where, const std::string& name, const std::string& tokenFile)
{
    // Checked before the store is opened, so a malformed name costs no connection and returns 2
    // like other bad input.
    if (!zelvar::isStandName(name)) {
        say("zelvar-server: nazwa stoiska to 1–40 bajtów UTF-8: litery, cyfry, spacje, '-' lub '_'\n");
        return 2;
    }
    try {
        const auto store = zelvar::openStatsStore(where);
        // 32 random bytes make a token of 64 hexadecimal characters. The stored hash is taken over
        // that text, not over the raw bytes, and a check of a presented token has to do the same.
        const std::string token = zelvar::digest::hex(zelvar::digest::randomBytes(32));
        std::optional<zelvar::PrivateFile> file;
        if (!tokenFile.empty()) {
            // Written before the store is touched: if the path cannot be written, the command ends
            // here and no stand has been created.
            file.emplace(tokenFile, token + '\n');
            if (!file->written()) {
                say("zelvar-server: " + file->error() + "\n");
                return 1;
            }
        }
        if (!store->addStand(name, zelvar::digest::sha256Hex(token))) {
            say("zelvar-server: stoisko " + name + " już istnieje\n");
            return 1;
        }
        if (file) {
            // Committed only once the store has accepted the hash, so a name that is already taken
            // never leads to a committed token file.
            if (!file->commit()) {
                // A token nobody holds is of no use, and is not left valid: the stand stays, without
                // one, until it is rotated.
                say("zelvar-server: " + file->error() + "; stoisko " + name +
                    " nie ma teraz ważnego tokenu, powtórz --rotate-stand\n");
                (void)store->setToken(name, std::nullopt);
                return 1;
            }
            say("zelvar-server: token stoiska " + name + " zapisano w " + tokenFile + "\n");
        } else {
            // The token stands alone on standard output, where a script can capture it; endl
            // flushes it before the command reports success.
            std::cout << token << std::endl;
        }
        return 0;
    } catch (const zelvar::StoreUnavailable& error) {
        say(std::string("zelvar-server: ") + error.what() + "\n");
        return 1;
    }
}

std::string localTime(std::int64_t second)
{
    const std::tm local = zelvar::stats::localTimeOf(second);
    // A time with a four-digit year takes 16 characters and a terminator, so 32 bytes leave
    // strftime room to spare.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

// Every stand, one a line, its fields separated by tabs for a script to read.
int listStands(const std::string& where)
{
    try {
        // The whole list is gathered before anything is printed: if the store fails on the way,
        // standard output stays empty and only the error appears. With no stands, the heading is
        // still printed.
        std::string text = "nazwa\ttoken\tutworzone\tostatnia paczka\n";
        for (const zelvar::StandRecord& stand : zelvar::openStatsStore(where)->stands()) {
            text += stand.name + '\t' + (stand.revoked ? "unieważniony" : "ważny") + '\t' +
                    localTime(stand.created) + '\t' +
                    (stand.lastBatch ? localTime(*stand.lastBatch) : std::string("–")) + '\n';
        }
        std::cout << text << std::flush;
        return 0;
    } catch (const zelvar::StoreUnavailable& error) {
        say(std::string("zelvar-server: ") + error.what() + "\n");
        return 1;
    }
}

// A stand's token revoked, or replaced by a new one shown once (or written to a file of the
// owner's alone). A running service asks the store for each batch's stand, so the old token is
// refused from its next batch on.
int changeToken(const std::string& where, const std::string& name, bool rotate, const std::string& tokenFile)
{
    if (!zelvar::isStandName(name)) {
        say("zelvar-server: nie ma stoiska o takiej nazwie\n");
        return 2;
    }
    try {
        const auto store = zelvar::openStatsStore(where);
        // Revoking needs no token: the string stays empty, and the store is given nullopt below,
        // not the hash of an empty string.
        const std::string token =
            rotate ? zelvar::digest::hex(zelvar::digest::randomBytes(32)) : std::string();
        std::optional<zelvar::PrivateFile> file;
        if (rotate && !tokenFile.empty()) {
            // Setting the new hash ends the old token at once, so the file is written first: if
            // that fails, the stand keeps the token it had.
            file.emplace(tokenFile, token + '\n');
            if (!file->written()) {
                say("zelvar-server: " + file->error() + "\n");
                return 1;
            }
        }
        // One call serves both commands: a hash replaces the token, nullopt takes it away. On
        // false the function returns with the file uncommitted.
        if (!store->setToken(name, rotate ? std::optional(zelvar::digest::sha256Hex(token)) : std::nullopt)) {
            say("zelvar-server: nie ma stoiska " + name + "\n");
            return 1;
        }
        if (!rotate) {
            say("zelvar-server: token stoiska " + name + " unieważniony\n");
        } else if (file) {
            if (!file->commit()) {
                // The old token is refused already: the stand has none until rotated again.
                say("zelvar-server: " + file->error() + "; stoisko " + name +
                    " nie ma teraz ważnego tokenu, powtórz --rotate-stand\n");
                (void)store->setToken(name, std::nullopt);
                return 1;
            }
            say("zelvar-server: nowy token stoiska " + name + " zapisano w " + tokenFile + "\n");
        } else {
            std::cout << token << std::endl;
        }
        return 0;
    } catch (const zelvar::StoreUnavailable& error) {
        say(std::string("zelvar-server: ") + error.what() + "\n");
        return 1;
    }
}
#endif

} // namespace

// Arguments are handled from left to right. --help and --set-stats-password act as soon as they
// are met, so whatever follows them is not even checked; the stand commands and the server wait
// until the loop has seen every option.
int main(int argc, char* argv[])
{
    zelvar::prepareConsole();
    zelvar::ServerOptions options;
    enum class StandCommand
    {
        none,
        add,
        list,
        revoke,
        rotate,
    };
    // Holds a single command: a later one replaces an earlier one together with its name, so
    // --add-stand A --revoke-stand B only revokes B.
    StandCommand standCommand = StandCommand::none;
    std::string standName;
    std::string tokenFile;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << usage();
            return 0;
        }
        // Handled ahead of the value check because it takes no value; further down it would
        // swallow the next argument, or be refused as the last one.
        if (arg == "--list-stands") {
            standCommand = StandCommand::list;
            continue;
        }
        // Reached by a known option without its value and by an unknown option in last place,
        // hence a message that names both cases.
        if (i + 1 >= argc)
            badUsage("nieznana opcja lub brak wartości: " + std::string(arg));
        // The next argument is taken as the value whatever it looks like: in --host --port 80, the
        // host becomes --port and 80 is then refused as a last argument without a value.
        const std::string_view value = argv[++i];
        if (arg == "--host") {
            options.host = value;
        } else if (arg == "--port") {
            // 0 is let through on purpose: the system then picks a free port, and bind() reports
            // which.
            const auto port = number(value, 0, 65535);
            if (!port)
                badUsage("nieprawidłowy port: " + std::string(value));
            options.port = *port;
        } else if (arg == "--rate-limit") {
            const auto limit = number(value, 0, 1000000);
            if (!limit)
                badUsage("nieprawidłowy limit: " + std::string(value));
            options.rateLimit = *limit;
        } else if (arg == "--rate-burst") {
            const auto burst = number(value, 0, 1000000);
            if (!burst)
                badUsage("nieprawidłowa nadwyżka: " + std::string(value));
            options.rateBurst = *burst;
        } else if (arg == "--stats-db") {
            if (value.empty() || value.size() > 1024)
                badUsage("nieprawidłowa baza statystyk");
            options.statsDb = value;
        } else if (arg == "--stand-silent-after") {
            const auto minutes = number(value, 1, 1440);
            if (!minutes)
                badUsage("nieprawidłowa liczba minut: " + std::string(value));
            options.standSilentMinutes = *minutes;
        } else if (arg == "--stats-password-file") {
            options.statsPasswordFile = value;
        } else if (arg == "--set-stats-password") {
#ifdef ZELVAR_WITH_STATS
            // Returns from inside the loop, so this command needs no --stats-db.
            return setStatsPassword(std::string(value));
#else
            badUsage("ta kompilacja nie przechowuje statystyk");
#endif
        } else if (arg == "--add-stand") {
            standCommand = StandCommand::add;
            standName = value;
        } else if (arg == "--revoke-stand") {
            standCommand = StandCommand::revoke;
            standName = value;
        } else if (arg == "--rotate-stand") {
            standCommand = StandCommand::rotate;
            standName = value;
        } else if (arg == "--token-file") {
            if (value.empty())
                badUsage("nieprawidłowy plik tokenu");
            tokenFile = value;
        } else if (arg == "--trusted-proxy") {
            // The length is tested first, so an overlong argument never reaches the address
            // parser, and the message quotes at most 64 bytes of it.
            if (value.size() > 64 || !zelvar::ZelvarServer::isAddress(std::string(value)))
                badUsage("nieprawidłowy adres pośrednika: " + std::string(value.substr(0, 64)));
            // Repeating this option adds a proxy, whereas repeating --host or --port replaces the
            // earlier value.
            options.trustedProxies.emplace_back(value);
        } else {
            badUsage("nieznana opcja: " + std::string(arg));
        }
    }

    // Under systemd the organiser's password comes as the unit's credential (LoadCredential=).
    if (!options.statsDb.empty() && options.statsPasswordFile.empty()) {
        // An explicit --stats-password-file wins over the credential. The file is only probed by
        // opening it: when it is missing, the path stays empty, and a server start goes on to the
        // warning below.
        if (const char* credentials = std::getenv("CREDENTIALS_DIRECTORY")) {
            const std::string file = std::string(credentials) + "/stats-password";
            if (std::ifstream(file).good())
                options.statsPasswordFile = file;
        }
    }
    if (standCommand != StandCommand::none) {
#ifdef ZELVAR_WITH_STATS
        // Tested after the loop, so --stats-db may stand before or after the command that needs
        // it.
        if (options.statsDb.empty())
            badUsage("polecenia stoisk (--add-stand, --list-stands, --revoke-stand, --rotate-stand) wymagają "
                     "--stats-db");
        if (!tokenFile.empty() && standCommand != StandCommand::add && standCommand != StandCommand::rotate)
            badUsage("--token-file wymaga --add-stand lub --rotate-stand");
        switch (standCommand) {
        case StandCommand::add:
            return addStand(options.statsDb, standName, tokenFile);
        case StandCommand::list:
            return listStands(options.statsDb);
        case StandCommand::revoke:
        case StandCommand::rotate:
            return changeToken(options.statsDb, standName, standCommand == StandCommand::rotate, tokenFile);
        // Cannot occur inside this branch; it is listed so that the switch names every enumerator
        // and a compiler can warn when a new command is left out.
        case StandCommand::none:
            break;
        }
#else
        badUsage("ta kompilacja nie przechowuje statystyk");
#endif
    }
    // With a stand command the process has ended by now, so a token file here has no command to
    // belong to.
    if (!tokenFile.empty())
        badUsage("--token-file wymaga --add-stand lub --rotate-stand");
    // Only a warning: the server starts all the same, with the organiser's page closed to
    // everyone.
    if (!options.statsDb.empty() && options.statsPasswordFile.empty())
        say("zelvar-server: brak hasła organizatora (--stats-password-file ani poświadczenia "
            "stats-password): "
            "strona " +
            std::string(zelvar::protocol::statsPagePath) + " nie wpuści nikogo\n");
    // The optional lets construction happen inside the try block while the server outlives it;
    // emplace builds it in place, with no copy or move.
    std::optional<zelvar::ZelvarServer> made;
    try {
        made.emplace(options, std::cerr);
    } catch (const std::exception& error) {
        say(std::string("zelvar-server: ") + error.what() + "\n");
        return 1;
    }
    zelvar::ZelvarServer& server = *made;
    // The port comes from bind(), not from the options, because with --port 0 only the bound
    // socket knows it. The announcement below therefore prints *port.
    const std::optional<int> port = server.bind();
    if (!port) {
        say("zelvar-server: nie można nasłuchiwać na " + options.host + ":" + std::to_string(options.port) +
            ": " + server.bindError() + "\n");
        return 1;
    }
    // Set up before the address is announced, so that whoever waits for that line may ask for a
    // stop straight away and still get an orderly one.
    server.stopOnSignals();
    say("zelvar-server: nasłuchuję na http://" + options.host + ":" + std::to_string(*port) +
        std::string(zelvar::protocol::servicePath) + "\n");
    // Blocks until a stop is requested and carried out, so the closing message marks the real end
    // of service.
    server.serve();
    say("zelvar-server: zatrzymany\n");
    return 0;
}
