#include "access_log.h"

namespace zelvar {

std::string AccessLog::escaped(std::string_view text, std::size_t maxLength)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(std::min(text.size(), maxLength) + 8);
    for (std::size_t i = 0; i < text.size() && i < maxLength; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\') {
            out += "\\\\";
        } else if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0xf];
        }
    }
    if (text.size() > maxLength)
        out += "…";
    return out;
}

void AccessLog::request(std::string_view clientAddress, std::string_view method, std::string_view target,
                        int status)
{
    // One write per line: standard error is unbuffered, and every << would be a system call.
    std::string line = escaped(clientAddress);
    line += ' ';
    line += escaped(method);
    line += ' ';
    line += escaped(target);
    line += ' ';
    line += std::to_string(status);
    line += '\n';
    m_out.write(line.data(), static_cast<std::streamsize>(line.size()));
    m_out.flush();
}

} // namespace zelvar
