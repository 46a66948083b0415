#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace zelvar {

// One line per request: address, method, target and status, never the body. Whatever came
// from the client is escaped, so a request cannot forge a line or reach the terminal.
class AccessLog
{
public:
    explicit AccessLog(std::ostream& out) : m_out(out) {}

    void request(std::string_view clientAddress, std::string_view method, std::string_view target,
                 int status);

    // Printable ASCII as is, every other byte as \xNN, a backslash doubled; at most maxLength
    // bytes of input, then "…".
    [[nodiscard]] static std::string escaped(std::string_view text, std::size_t maxLength = 256);

private:
    std::ostream& m_out;
};

} // namespace zelvar
