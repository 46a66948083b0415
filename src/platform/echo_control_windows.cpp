#include "echo_control.h"

#include <windows.h>

namespace zelvar {

EchoOff::EchoOff()
{
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    // GetConsoleMode fails for a pipe or a file: only a console echoes.
    if (input == INVALID_HANDLE_VALUE || !GetConsoleMode(input, &mode))
        return;
    m_saved = mode;
    m_off = SetConsoleMode(input, mode & ~static_cast<DWORD>(ENABLE_ECHO_INPUT)) != 0;
}

EchoOff::~EchoOff()
{
    if (m_off)
        SetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), static_cast<DWORD>(m_saved));
}

} // namespace zelvar
