/*
 * Implements the hashing, key derivation and random bytes of digest.h with OpenSSL's libcrypto.
 * Each function sizes its output string first, lets the library write into it, and throws
 * std::runtime_error on failure, so callers never receive a partly filled result.
 */
#include "digest.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace zelvar::digest {

std::string sha256Hex(std::string_view bytes)
{
    // A SHA-256 digest is 32 raw bytes, which hex() turns into 64 digits.
    std::string out(32, '\0');
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), reinterpret_cast<unsigned char*>(out.data()), &length,
                   EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    return hex(out);
}

std::string pbkdf2Sha256(std::string_view password, std::string_view salt, int iterations, std::size_t length)
{
    std::string out(length, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), static_cast<int>(length),
                          reinterpret_cast<unsigned char*>(out.data())) != 1)
        throw std::runtime_error("PBKDF2 failed");
    return out;
}

std::string randomBytes(std::size_t count)
{
    std::string out(count, '\0');
    // Compared with 1 because RAND_bytes can report failure as 0 or -1.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1)
        throw std::runtime_error("no random bytes");
    return out;
}

} // namespace zelvar::digest
