/*
 * Turns the bytes of a reply into UTF-8 text in two steps. charsetOf parses the Content-Type
 * header with MediaTypeReader and matches the charset it names, without regard to case, against
 * the alias tables; decodeBody then checks or converts the bytes under that choice. UTF-8 and
 * US-ASCII bodies are checked and copied unchanged, while Latin-1 is converted byte by byte and
 * cannot fail. An unreadable header or a malformed body ends in throwUnusableReply.
 */
#include "body_decoding.h"

#include "ascii.h"
#include "service_error.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace zelvar {

namespace {

// Names and aliases from the IANA character-set registry, plus the bare name "ascii".
constexpr std::array<std::string_view, 2> utf8Names{"utf-8", "csUTF8"};
constexpr std::array<std::string_view, 9> latin1Names{"ISO_8859-1:1987", "iso-ir-100", "ISO_8859-1",
                                                      "ISO-8859-1",      "latin1",     "l1",
                                                      "IBM819",          "CP819",      "csISOLatin1"};
constexpr std::array<std::string_view, 11> asciiNames{
    "US-ASCII", "iso-ir-6", "ANSI_X3.4-1968", "ANSI_X3.4-1986", "ISO_646.irv:1991", "ISO646-US", "us",
    "IBM367",   "cp367",    "csASCII",        "ascii"};

template <std::size_t N> bool isOneOf(std::string_view value, const std::array<std::string_view, N>& names)
{
    return std::any_of(names.begin(), names.end(),
                       [&](std::string_view n) { return equalsIgnoringCase(value, n); });
}

// The separators / ; = and the double quote are not token characters, so token() stops at them and
// read() can expect them next.
bool isTokenChar(char c)
{
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// A small reader of "type/subtype *( OWS ";" OWS [ name=value ] )", values as tokens or quoted strings.
class MediaTypeReader
{
public:
    // Keeps only a view, so the header's string must outlive the reader.
    explicit MediaTypeReader(std::string_view text) : m_text(text) {}

    struct Parsed
    {
        std::string type;
        std::optional<std::string> charset;
    };

    // Reads the whole header, so an error in a late parameter throws even after a charset was
    // found. For example, text/html; charset="UTF-8" gives the type text/html and the charset
    // UTF-8, without its quotes.
    Parsed read()
    {
        Parsed parsed;
        skipSpace();
        parsed.type = token();
        expect('/');
        parsed.type += '/' + token();
        skipSpace();
        while (!atEnd()) {
            expect(';');
            skipSpace();
            // An empty parameter is let through, as in "text/html;" or "text/html;;
            // charset=utf-8".
            if (atEnd() || peek() == ';')
                continue;
            const std::string name = token();
            // No space is skipped around the equals sign, so "charset = utf-8" throws.
            expect('=');
            std::string value = peek() == '"' ? quoted() : token();
            // The first charset wins; a later one is parsed but ignored.
            if (equalsIgnoringCase(name, "charset") && !parsed.charset)
                parsed.charset = std::move(value);
            skipSpace();
        }
        return parsed;
    }

private:
    [[nodiscard]] bool atEnd() const { return m_pos >= m_text.size(); }
    [[nodiscard]] char peek() const { return atEnd() ? '\0' : m_text[m_pos]; }

    void skipSpace()
    {
        while (!atEnd() && (peek() == ' ' || peek() == '\t'))
            ++m_pos;
    }

    void expect(char c)
    {
        if (peek() != c || atEnd())
            throwUnusableReply(
                Message(ZELVAR_TEXT("zelvar::Message", "nagłówek Content-Type jest nieczytelny")));
        ++m_pos;
    }

    std::string token()
    {
        const std::size_t start = m_pos;
        while (!atEnd() && isTokenChar(peek()))
            ++m_pos;
        // An empty token is an error, so "text/" and "charset=" both throw.
        if (m_pos == start)
            throwUnusableReply(
                Message(ZELVAR_TEXT("zelvar::Message", "nagłówek Content-Type jest nieczytelny")));
        return std::string(m_text.substr(start, m_pos - start));
    }

    std::string quoted()
    {
        expect('"');
        std::string value;
        while (!atEnd() && peek() != '"') {
            // A backslash is dropped and the character after it taken literally, so an escaped
            // quote does not end the value. If the text ends first, the expect below throws.
            if (peek() == '\\')
                ++m_pos;
            if (atEnd())
                break;
            value += m_text[m_pos++];
        }
        expect('"');
        return value;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

// Writes at most two bytes, so the code point must be below 0x800; Latin-1 stays within 0xFF. For
// 0xE9 it appends 0xC3 0xA9.
void appendUtf8(std::string& out, std::uint32_t codepoint)
{
    if (codepoint < 0x80) {
        out += static_cast<char>(codepoint);
    } else {
        out += static_cast<char>(0xC0 | (codepoint >> 6));
        out += static_cast<char>(0x80 | (codepoint & 0x3F));
    }
}

// True when the bytes are well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool isValidUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        // The second byte's range narrows after four lead bytes: the raised minimum for E0 and F0
        // keeps out overlong forms, the lowered maximum for ED surrogates, and that for F4
        // anything past U+10FFFF.
        unsigned char min1 = 0x80;
        unsigned char max1 = 0xBF;
        if (b0 < 0x80) {
            ++i;
            continue;
        } else if (b0 >= 0xC2 && b0 <= 0xDF) {
            length = 2;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            length = 3;
            if (b0 == 0xE0)
                min1 = 0xA0;
            if (b0 == 0xED)
                max1 = 0x9F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            length = 4;
            if (b0 == 0xF0)
                min1 = 0x90;
            if (b0 == 0xF4)
                max1 = 0x8F;
        } else {
            // A stray continuation byte, C0 or C1 (always overlong), or F5 and above.
            return false;
        }
        // A sequence cut off by the end is malformed; this also keeps the reads below within the
        // text.
        if (i + length > bytes.size())
            return false;
        const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
        if (b1 < min1 || b1 > max1)
            return false;
        for (std::size_t k = 2; k < length; ++k) {
            const auto b = static_cast<unsigned char>(bytes[i + k]);
            if (b < 0x80 || b > 0xBF)
                return false;
        }
        i += length;
    }
    return true;
}

} // namespace

Charset charsetOf(const std::optional<std::string>& contentType)
{
    if (!contentType)
        return Charset::latin1;
    const MediaTypeReader::Parsed parsed = MediaTypeReader(*contentType).read();
    // Without a charset only exactly application/json, in any case, is read as UTF-8; text/plain
    // falls back to Latin-1.
    if (!parsed.charset)
        return equalsIgnoringCase(parsed.type, "application/json") ? Charset::utf8 : Charset::latin1;
    if (isOneOf(*parsed.charset, utf8Names))
        return Charset::utf8;
    if (isOneOf(*parsed.charset, asciiNames))
        return Charset::usAscii;
    if (isOneOf(*parsed.charset, latin1Names))
        return Charset::latin1;
    return Charset::latin1; // every set the client does not know is read as Latin-1 too
}

std::string decodeBody(std::string_view bytes, Charset charset)
{
    switch (charset) {
    case Charset::utf8:
        if (!isValidUtf8(bytes))
            throwUnusableReply(
                Message(ZELVAR_TEXT("zelvar::Message", "treść nie jest poprawnym tekstem UTF-8")));
        return std::string(bytes);
    case Charset::usAscii:
        if (std::any_of(bytes.begin(), bytes.end(),
                        [](char c) { return static_cast<unsigned char>(c) > 127; }))
            throwUnusableReply(
                Message(ZELVAR_TEXT("zelvar::Message", "treść nie jest poprawnym tekstem US-ASCII")));
        // ASCII bytes are already UTF-8, so they need no conversion.
        return std::string(bytes);
    case Charset::latin1:
        break;
    }
    std::string text;
    text.reserve(bytes.size());
    // The cast comes first because a signed char of 0xE9 would otherwise widen to 0xFFFFFFE9.
    for (const char c : bytes)
        appendUtf8(text, static_cast<unsigned char>(c));
    return text;
}

} // namespace zelvar
