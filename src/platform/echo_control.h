#pragma once

namespace zelvar {

// While it lives, a terminal on standard input does not show what is typed; standard input that
// is no terminal (a pipe, a file) is left as it is.
class EchoOff
{
public:
    EchoOff();
    ~EchoOff();
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

    // Whether a terminal's echo was turned off.
    [[nodiscard]] bool wasOff() const { return m_off; }

private:
    bool m_off = false;
    unsigned long m_saved = 0;
};

} // namespace zelvar
