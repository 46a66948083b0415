/*
 * Turns bytes into hexadecimal or base64 text and back from base64, and compares byte strings
 * without stopping at the first difference. It calls no cryptographic library; the platform
 * implementations of sha256Hex() pass their raw digest through hex().
 */
#include "digest.h"

#include <array>

namespace zelvar::digest {

namespace {

// A character's position is its six-bit value, for encoding by index and decoding by find(), so
// the order must not change.
constexpr std::string_view base64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

bool sameBytes(std::string_view one, std::string_view other)
{
    // Unequal lengths set a bit that nothing clears, and the loop has no early exit, so its number
    // of rounds depends on the length of `one` alone.
    unsigned char difference = one.size() == other.size() ? 0 : 1;
    for (std::size_t i = 0; i < one.size(); ++i)
        difference |= static_cast<unsigned char>(one[i] ^ (i < other.size() ? other[i] : 0));
    return difference == 0;
}

std::string hex(std::string_view bytes)
{
    constexpr const char* digits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // A plain char may be signed; without the cast, a byte from 0x80 up could give a negative
        // index.
        const auto byte = static_cast<unsigned char>(c);
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

std::string base64(std::string_view bytes)
{
    std::string text;
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned triple = (static_cast<unsigned char>(bytes[i]) << 16) |
                                (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                                static_cast<unsigned char>(bytes[i + 2]);
        for (int shift = 18; shift >= 0; shift -= 6)
            text += base64Alphabet[(triple >> shift) & 0x3F];
    }
    // One or two bytes are left over, and '=' fills the group to four: "M" becomes "TQ==", "Ma"
    // becomes "TWE=", while "Man" needs no filling.
    if (i < bytes.size()) {
        unsigned triple = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size())
            triple |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        text += base64Alphabet[(triple >> 18) & 0x3F];
        text += base64Alphabet[(triple >> 12) & 0x3F];
        text += i + 1 < bytes.size() ? base64Alphabet[(triple >> 6) & 0x3F] : '=';
        text += '=';
    }
    return text;
}

std::optional<std::string> fromBase64(std::string_view text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        unsigned quad = 0;
        int padding = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            // Padding counts only in the last two places of the final group. Elsewhere '=' is not
            // found in the alphabet and the whole text is refused, as is "AA=A", where a character
            // follows padding.
            if (c == '=' && i + 4 == text.size() && j >= 2) {
                ++padding;
                // Shifting for padding too keeps the decoded bytes at the same bit positions in
                // every group.
                quad <<= 6;
                continue;
            }
            const std::size_t value = base64Alphabet.find(c);
            if (value == std::string_view::npos || padding > 0)
                return std::nullopt;
            quad = (quad << 6) | static_cast<unsigned>(value);
        }
        bytes += static_cast<char>((quad >> 16) & 0xFF);
        // One '=' leaves two bytes and two leave one: "TWE=" gives "Ma".
        if (padding < 2)
            bytes += static_cast<char>((quad >> 8) & 0xFF);
        if (padding < 1)
            bytes += static_cast<char>(quad & 0xFF);
    }
    return bytes;
}

} // namespace zelvar::digest
