#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelvar {

// The organiser's password as its file keeps it, the same form as the stand's staff PIN: one line
// "pbkdf2-sha256$ITERATIONS$SALT$HASH", salt and hash in base64. The password itself is never
// stored, logged or kept after it is checked.
class PasswordLine
{
public:
    static constexpr int defaultIterations = 120000;
    static constexpr std::size_t minLength = 8;
    static constexpr std::size_t maxLength = 128;
    static constexpr std::size_t maxFileBytes = 1024;

    [[nodiscard]] static std::string make(std::string_view password, int iterations = defaultIterations);
    [[nodiscard]] static std::optional<PasswordLine> parse(std::string_view line);
    // The line of a file, or nothing with the reason in `error`.
    [[nodiscard]] static std::optional<PasswordLine> fromFile(const std::string& path, std::string* error);
    // Writes a new file readable by its owner alone.
    [[nodiscard]] static bool writeFile(const std::string& path, std::string_view password,
                                        std::string* error);

    // As long for a wrong password as for the right one.
    [[nodiscard]] bool matches(std::string_view password) const;

private:
    PasswordLine(int iterations, std::string salt, std::string hash);

    int m_iterations;
    std::string m_salt;
    std::string m_hash;
};

} // namespace zelvar
