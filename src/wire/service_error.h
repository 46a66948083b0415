#pragma once

#include "core/message.h"

#include <stdexcept>
#include <string>

namespace zelvar {

// Every failure of a service request other than an answer of the service itself: the
// address, the connection, the time limit or an unusable reply. text() is what the user is
// told behind "Błąd połączenia: ", in words for any language; what() is the same in Polish.
// Thrown and caught by value, as exceptions are: copying is how it travels, and no one slices it.
class ServiceError : public std::runtime_error // clazy:exclude=copyable-polymorphic
{
public:
    enum class Kind
    {
        address,      // not a whole http:// or https:// address
        addressParts, // a query, a fragment or credentials, which would send it elsewhere
        connection,
        timeout,
        format
    };

    ServiceError(Kind kind, Message text)
        : std::runtime_error(text.polish()), m_kind(kind), m_text(std::move(text))
    {}

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] const Message& text() const { return m_text; }

private:
    Kind m_kind;
    Message m_text;
};

// A reply that cannot be read as the service's answer, and why.
[[nodiscard]] inline ServiceError unusableReply(Message why)
{
    return ServiceError(
        ServiceError::Kind::format,
        Message(ZELVAR_TEXT("zelvar::Message", "nieprawidłowa odpowiedź serwera: %1"), {std::move(why)}));
}
[[noreturn]] inline void throwUnusableReply(Message why)
{
    throw unusableReply(std::move(why));
}

} // namespace zelvar
