/*
 * Keeps a password as one text line, scheme$iterations$salt$hash, from which the password cannot
 * be read back. writeFile() stores what make() produces, and fromFile() hands the line to parse(),
 * which accepts only values within fixed bounds. matches() then derives a hash with the stored
 * salt and count and compares it with the stored one.
 */
#include "password_line.h"

#include "platform/digest.h"
#include "store/private_file.h"

#include <charconv>
#include <fstream>

namespace zelvar {

namespace {

constexpr std::string_view scheme = "pbkdf2-sha256";
constexpr std::size_t hashBytes = 32;
constexpr int minIterations = 1000;
// The count comes from the file, so this ceiling bounds how long one matches() call can take.
constexpr int maxIterations = 10000000;

} // namespace

PasswordLine::PasswordLine(int iterations, std::string salt, std::string hash)
    : m_iterations(iterations), m_salt(std::move(salt)), m_hash(std::move(hash))
{}

std::string PasswordLine::make(std::string_view password, int iterations)
{
    // A fresh salt each time: the same password written twice gives two different lines.
    const std::string salt = digest::randomBytes(16);
    return std::string(scheme) + '$' + std::to_string(iterations) + '$' + digest::base64(salt) + '$' +
           digest::base64(digest::pbkdf2Sha256(password, salt, iterations, hashBytes));
}

std::optional<PasswordLine> PasswordLine::parse(std::string_view line)
{
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    std::string_view parts[4];
    for (int i = 0; i < 4; ++i) {
        // The first three parts end at a '$', the last takes the rest.
        const std::size_t dollar = i < 3 ? line.find('$') : line.size();
        if (dollar == std::string_view::npos)
            return std::nullopt;
        parts[i] = line.substr(0, dollar);
        // For the last part, dollar + 1 is one past the end, and remove_prefix() beyond the size
        // is undefined: with 44 characters left, min(44, 45) removes 44.
        line.remove_prefix(std::min(line.size(), dollar + 1));
    }
    int iterations = 0;
    // from_chars stops at the first non-digit without an error, so the end pointer is compared
    // too; otherwise 1000x would pass as 1000.
    const auto [end, error] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), iterations);
    if (parts[0] != scheme || error != std::errc() || end != parts[1].data() + parts[1].size() ||
        iterations < minIterations || iterations > maxIterations)
        return std::nullopt;
    auto salt = digest::fromBase64(parts[2]);
    auto hash = digest::fromBase64(parts[3]);
    if (!salt || !hash || salt->size() < 8 || hash->size() != hashBytes)
        return std::nullopt;
    return PasswordLine(iterations, std::move(*salt), std::move(*hash));
}

std::optional<PasswordLine> PasswordLine::fromFile(const std::string& path, std::string* error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        *error = "nie można odczytać " + path;
        return std::nullopt;
    }
    // One byte beyond the limit is enough to tell a file that is too long from one that just fits.
    std::string line(maxFileBytes + 1, '\0');
    file.read(line.data(), static_cast<std::streamsize>(line.size()));
    line.resize(static_cast<std::size_t>(file.gcount()));
    if (line.size() > maxFileBytes) {
        *error = path + " jest za długi na plik hasła";
        return std::nullopt;
    }
    auto parsed = parse(line);
    if (!parsed)
        *error = path + " nie zawiera hasła w postaci pbkdf2-sha256$…";
    return parsed;
}

bool PasswordLine::writeFile(const std::string& path, std::string_view password, std::string* error)
{
    PrivateFile file(path, make(password) + '\n');
    if (!file.commit()) {
        *error = file.error();
        return false;
    }
    return true;
}

bool PasswordLine::matches(std::string_view password) const
{
    return digest::sameBytes(digest::pbkdf2Sha256(password, m_salt, m_iterations, hashBytes), m_hash);
}

} // namespace zelvar
