/*
 * Implements the hashing, key derivation and random bytes of digest.h with Windows CNG. Hashing
 * and derivation open an Algorithm for the length of the call, whereas random bytes need none.
 * Failures become std::runtime_error, thrown only after any hash handle has been released.
 */
#include "digest.h"

// clang-format off
#include <windows.h>
#include <bcrypt.h>
// clang-format on
#include <stdexcept>

namespace zelvar::digest {

namespace {

// An algorithm of CNG, opened for the call and closed after it.
class Algorithm
{
public:
    Algorithm(const wchar_t* name, ULONG flags)
    {
        // Throwing here means no Algorithm exists without an open handle, and the destructor does
        // not run for one that failed to open.
        if (!BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&m_handle, name, nullptr, flags)))
            throw std::runtime_error("CNG algorithm not available");
    }
    ~Algorithm() { BCryptCloseAlgorithmProvider(m_handle, 0); }
    // A copy would close the same handle a second time.
    Algorithm(const Algorithm&) = delete;
    Algorithm& operator=(const Algorithm&) = delete;
    [[nodiscard]] BCRYPT_ALG_HANDLE handle() const { return m_handle; }

private:
    BCRYPT_ALG_HANDLE m_handle = nullptr;
};

PUCHAR bytesOf(std::string_view text)
{
    // CNG declares its input buffers without const, hence the cast; use this only for parameters
    // the call reads, never for output.
    return reinterpret_cast<PUCHAR>(const_cast<char*>(text.data()));
}

} // namespace

std::string sha256Hex(std::string_view bytes)
{
    const Algorithm sha(BCRYPT_SHA256_ALGORITHM, 0);
    BCRYPT_HASH_HANDLE hash = nullptr;
    std::string out(32, '\0');
    // The chain stops at the first failing step, so no data goes to a hash that was not created.
    const bool done =
        BCRYPT_SUCCESS(BCryptCreateHash(sha.handle(), &hash, nullptr, 0, nullptr, 0, 0)) &&
        BCRYPT_SUCCESS(BCryptHashData(hash, bytesOf(bytes), static_cast<ULONG>(bytes.size()), 0)) &&
        BCRYPT_SUCCESS(BCryptFinishHash(hash, reinterpret_cast<PUCHAR>(out.data()), 32, 0));
    // Released before the throw below, since nothing else owns this handle; it is still null when
    // creation failed.
    if (hash)
        BCryptDestroyHash(hash);
    if (!done)
        throw std::runtime_error("SHA-256 failed");
    return hex(out);
}

std::string pbkdf2Sha256(std::string_view password, std::string_view salt, int iterations, std::size_t length)
{
    // The flag opens SHA-256 as HMAC, which PBKDF2 uses as its pseudorandom function; the plain
    // hash provider would not do.
    const Algorithm hmac(BCRYPT_SHA256_ALGORITHM, BCRYPT_ALG_HANDLE_HMAC_FLAG);
    std::string out(length, '\0');
    if (!BCRYPT_SUCCESS(BCryptDeriveKeyPBKDF2(
            hmac.handle(), bytesOf(password), static_cast<ULONG>(password.size()), bytesOf(salt),
            static_cast<ULONG>(salt.size()), static_cast<ULONGLONG>(iterations),
            reinterpret_cast<PUCHAR>(out.data()), static_cast<ULONG>(length), 0)))
        throw std::runtime_error("PBKDF2 failed");
    return out;
}

std::string randomBytes(std::size_t count)
{
    std::string out(count, '\0');
    // The null algorithm handle is allowed only together with BCRYPT_USE_SYSTEM_PREFERRED_RNG.
    if (!BCRYPT_SUCCESS(BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(out.data()),
                                        static_cast<ULONG>(count), BCRYPT_USE_SYSTEM_PREFERRED_RNG)))
        throw std::runtime_error("no random bytes");
    return out;
}

} // namespace zelvar::digest
