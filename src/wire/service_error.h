#pragma once

#include <stdexcept>
#include <string>

namespace zelvar {

// Every failure of a service request other than an answer of the service itself: the
// address, the connection, the time limit or an unusable reply. what() is Polish UTF-8,
// shown to the user behind "Błąd połączenia: ".
class ServiceError : public std::runtime_error
{
public:
    enum class Kind
    {
        address,
        connection,
        timeout,
        format
    };

    ServiceError(Kind kind, const std::string& message) : std::runtime_error(message), m_kind(kind) {}

    [[nodiscard]] Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

// A reply that cannot be read as the service's answer, and why.
[[noreturn]] inline void throwUnusableReply(const std::string& why)
{
    throw ServiceError(ServiceError::Kind::format, "nieprawidłowa odpowiedź serwera: " + why);
}

} // namespace zelvar
