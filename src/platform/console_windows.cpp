#include "console.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace zelvar {

namespace {

bool usable(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

} // namespace

void prepareConsole()
{
    // A desktop program started from a console has no handles of its own: borrow the console's.
    // Handles handed down by a parent (a pipe, a file) are kept as they are.
    if (!usable(STD_OUTPUT_HANDLE) && !usable(STD_ERROR_HANDLE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        (void)std::freopen("CONOUT$", "w", stdout);
        (void)std::freopen("CONOUT$", "w", stderr);
    }
    // Bytes as written: UTF-8 for the console's code page, no CR added before each LF.
    SetConsoleOutputCP(CP_UTF8);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

} // namespace zelvar
