#pragma once

#include <string>
#include <vector>

// Marks a text for the translation catalogues without needing Qt: lupdate reads it as
// QT_TRANSLATE_NOOP (see the translations' CMake), and the compiler sees the text alone.
#define ZELVAR_TEXT(context, text) text

namespace zelvar {

// Words for people, kept apart from the language they are read in: a Polish source text, which
// is also the key of its translations, with %1, %2, … standing for its arguments, each of them
// words of this system again or data shown as it is (a number, a field's name, a server's own
// words). The libraries without Qt produce these; the UI reads them in the language on screen,
// and polish() reads them as the source says.
class Message
{
public:
    // The context every source text is filed under in the catalogues.
    static constexpr const char* context = "zelvar::Message";

    explicit Message(const char* source, std::vector<Message> arguments = {});
    [[nodiscard]] static Message verbatim(std::string text);

    [[nodiscard]] bool isVerbatim() const { return m_source == nullptr; }
    // The source text; for verbatim data, the data.
    [[nodiscard]] const char* source() const { return m_source ? m_source : m_text.c_str(); }
    [[nodiscard]] const std::vector<Message>& arguments() const { return m_arguments; }

    [[nodiscard]] std::string polish() const;

    friend bool operator==(const Message& a, const Message& b) { return a.polish() == b.polish(); }

private:
    const char* m_source = nullptr;
    std::string m_text;
    std::vector<Message> m_arguments;
};

// Puts arguments in place of %1 … %9 in one pass, so an argument that holds "%2" stays as it is.
[[nodiscard]] std::string fillArguments(const std::string& text, const std::vector<std::string>& arguments);

} // namespace zelvar
