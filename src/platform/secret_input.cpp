/*
 * Reads standard input byte by byte up to a newline while an EchoOff guard is alive.
 */
#include "secret_input.h"

#include "echo_control.h"

#include <cstdio>

namespace zelvar {

std::optional<std::string> readSecretLine(std::size_t maxBytes)
{
    const EchoOff quiet;
    std::string line;
    bool any = false;
    for (int c = std::getchar(); c != EOF; c = std::getchar()) {
        // Set before the newline test, so an empty line gives an empty string, and only input that
        // ends at once gives nothing.
        any = true;
        if (c == '\n')
            break;
        if (line.size() < maxBytes)
            line += static_cast<char>(c);
    }
    if (quiet.wasOff())
        std::fputc('\n', stderr); // the Enter the terminal did not show
    if (!any)
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace zelvar
