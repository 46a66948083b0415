#pragma once

#include "core/message.h"

#include <exception>
#include <string>

namespace zelvar {

// The service answered with something other than a result: its own words, shown unchanged, or
// ours when it gave none. message() is the Polish form, text() the words for any language.
// Thrown and caught by value, as exceptions are: copying is how it travels, and no one slices it.
class HealthApiException : public std::exception // clazy:exclude=copyable-polymorphic
{
public:
    explicit HealthApiException(Message text) : m_text(std::move(text)), m_message(m_text.polish()) {}

    [[nodiscard]] const Message& text() const { return m_text; }
    [[nodiscard]] const std::string& message() const { return m_message; }
    [[nodiscard]] const char* what() const noexcept override { return m_message.c_str(); }

private:
    Message m_text;
    std::string m_message;
};

} // namespace zelvar
