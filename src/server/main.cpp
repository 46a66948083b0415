/*
 * Reads the command line into server options, binds, and runs the server on the calling thread
 * until it is stopped. Each option is checked as it is read, so a bad one ends the process with
 * status 2 before a server exists. The address is announced only after the bind has succeeded. A
 * failed bind returns 1, a normal stop 0.
 */
#include "platform/console.h"
#include "zelvar_server.h"

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The rate defaults come from the protocol constants, but the default address and port are written
// into the text and must be kept right by hand.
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
           "  --help              pokazuje tę pomoc\n";
}

std::optional<int> number(std::string_view text, int lowest, int highest)
{
    // Nine digits at most keep the sum below within an int: 999999999 still fits in 32 bits.
    // Leading zeros count too, so ten characters are refused even if their value is small.
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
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

// std::exit does not destroy main's locals, so this is for the option loop only, before the server
// is constructed.
[[noreturn]] void badUsage(const std::string& message)
{
    say("zelvar-server: " + message + "\n\n" + usage());
    std::exit(2);
}

} // namespace

int main(int argc, char* argv[])
{
    zelvar::prepareConsole();
    zelvar::ServerOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << usage();
            return 0;
        }
        // Every option but help takes a value, so an unknown one at the very end gets this shared
        // message too. The value is taken as it stands: "--host --port" sets the host to "--port".
        if (i + 1 >= argc)
            badUsage("nieznana opcja lub brak wartości: " + std::string(arg));
        const std::string_view value = argv[++i];
        if (arg == "--host") {
            options.host = value;
        } else if (arg == "--port") {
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
        } else if (arg == "--trusted-proxy") {
            if (value.size() > 64 || !zelvar::ZelvarServer::isAddress(std::string(value)))
                badUsage("nieprawidłowy adres pośrednika: " + std::string(value.substr(0, 64)));
            options.trustedProxies.emplace_back(value);
        } else {
            badUsage("nieznana opcja: " + std::string(arg));
        }
    }

    zelvar::ZelvarServer server(options, std::cerr);
    const std::optional<int> port = server.bind();
    if (!port) {
        say("zelvar-server: nie można nasłuchiwać na " + options.host + ":" + std::to_string(options.port) +
            ": " + server.bindError() + "\n");
        return 1;
    }
    // Comes before the announcement, so that whoever waits for that line may ask for a stop as
    // soon as it appears.
    server.stopOnSignals();
    // Shows the port the bind returned, since the requested one may be 0.
    say("zelvar-server: nasłuchuję na http://" + options.host + ":" + std::to_string(*port) +
        std::string(zelvar::protocol::servicePath) + "\n");
    server.serve();
    say("zelvar-server: zatrzymany\n");
    return 0;
}
