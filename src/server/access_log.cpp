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
    m_out << escaped(clientAddress) << ' ' << escaped(method) << ' ' << escaped(target) << ' ' << status << '\n'
          << std::flush;
}

void AccessLog::note(std::string_view line)
{
    m_out << line << '\n' << std::flush;
}

} // namespace zelvar
