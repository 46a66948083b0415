#pragma once

#include <exception>
#include <string>

namespace zelvar {

// The service answered with something other than a result. The message is Polish and
// ready to show unchanged.
class HealthApiException : public std::exception
{
public:
    explicit HealthApiException(std::string message) : m_message(std::move(message)) {}

    [[nodiscard]] const std::string& message() const { return m_message; }
    [[nodiscard]] const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

} // namespace zelvar
