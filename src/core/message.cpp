/*
 * Renders a message tree as Polish text: polish() first turns each argument into a string, depth
 * first, and fillArguments() then puts those strings into the source text. Verbatim data ends the
 * recursion.
 */
#include "message.h"

namespace zelvar {

Message::Message(const char* source, std::vector<Message> arguments)
    : m_source(source), m_arguments(std::move(arguments))
{}

Message Message::verbatim(std::string text)
{
    // The null source is what marks a message as verbatim; an empty source text would not.
    Message message(nullptr);
    message.m_text = std::move(text);
    return message;
}

std::string Message::polish() const
{
    if (isVerbatim())
        return m_text;
    std::vector<std::string> filled;
    filled.reserve(m_arguments.size());
    for (const Message& argument : m_arguments)
        filled.push_back(argument.polish());
    return fillArguments(m_source, filled);
}

std::string fillArguments(const std::string& text, const std::vector<std::string>& arguments)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // With two arguments "%2" takes arguments[1], while "%3", "%0" and a "%" at the very end
        // are copied as they stand.
        if (text[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < arguments.size()) {
            out += arguments[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace zelvar
