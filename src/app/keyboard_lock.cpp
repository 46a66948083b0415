#include "keyboard_lock.h"

namespace zelvar {

namespace {
// Windows' virtual-key codes.
constexpr unsigned vkTab = 0x09;
constexpr unsigned vkEscape = 0x1B;
constexpr unsigned vkLeftWindows = 0x5B;
constexpr unsigned vkRightWindows = 0x5C;
} // namespace

bool leavesTheSession(SessionKey key)
{
    switch (key.virtualKey) {
    case vkLeftWindows:
    case vkRightWindows:
        return true;
    case vkTab:
        return key.alt;
    case vkEscape:
        // Alt+Esc cycles windows, Ctrl+Esc opens Start, Ctrl+Shift+Esc the Task Manager.
        return key.alt || key.control;
    default:
        return false;
    }
}

} // namespace zelvar
