#include "heartbeat.h"

#include <windows.h>

namespace zelvar {

// A write to a pipe without a reader fails on Windows; there is no signal to ignore.
void prepareHeartbeat()
{}

bool beat(char byte)
{
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out == nullptr || out == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    return WriteFile(out, &byte, 1, &written, nullptr) && written == 1;
}

} // namespace zelvar
