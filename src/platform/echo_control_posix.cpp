/*
 * Clears the terminal's echo flag on construction and puts the saved local flags back on
 * destruction.
 */
#include "echo_control.h"

#include <termios.h>
#include <unistd.h>

namespace zelvar {

EchoOff::EchoOff()
{
    termios settings{};
    if (!::isatty(STDIN_FILENO) || ::tcgetattr(STDIN_FILENO, &settings) != 0)
        return;
    m_saved = settings.c_lflag;
    settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    m_off = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &settings) == 0;
}

EchoOff::~EchoOff()
{
    termios settings{};
    if (!m_off || ::tcgetattr(STDIN_FILENO, &settings) != 0)
        return;
    // Only the local flags are restored, over freshly read settings, so other settings changed
    // meanwhile stay.
    settings.c_lflag = static_cast<tcflag_t>(m_saved);
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &settings);
}

} // namespace zelvar
