#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Hashing and randomness from the platform's own cryptography (OpenSSL's libcrypto on Linux, CNG
// on Windows): nothing of it written here.
namespace zelvar::digest {

// SHA-256 of the bytes, as 64 lower-case hexadecimal digits.
[[nodiscard]] std::string sha256Hex(std::string_view bytes);
// PBKDF2 with HMAC-SHA-256: `length` bytes derived from the password and salt.
[[nodiscard]] std::string pbkdf2Sha256(std::string_view password, std::string_view salt, int iterations,
                                       std::size_t length);
// Bytes from the system's random source.
[[nodiscard]] std::string randomBytes(std::size_t count);
// Whether two byte strings are equal, taking as long whatever the first difference.
[[nodiscard]] bool sameBytes(std::string_view one, std::string_view other);

[[nodiscard]] std::string base64(std::string_view bytes);
[[nodiscard]] std::optional<std::string> fromBase64(std::string_view text);
[[nodiscard]] std::string hex(std::string_view bytes);

} // namespace zelvar::digest
