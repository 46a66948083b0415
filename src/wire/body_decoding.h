#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelvar {

enum class Charset
{
    utf8,
    latin1,
    usAscii
};

// The character set a reply body is read in, from its Content-Type header (absent when the
// reply had none). Throws ServiceError (format) for a header that does not parse.
[[nodiscard]] Charset charsetOf(const std::optional<std::string>& contentType);

// The body as UTF-8 text. Strict: malformed UTF-8, or a byte above 127 under US-ASCII,
// throws ServiceError (format).
[[nodiscard]] std::string decodeBody(std::string_view bytes, Charset charset);

} // namespace zelvar
