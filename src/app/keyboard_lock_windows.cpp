#include "keyboard_lock.h"

#include <windows.h>

namespace zelvar {

namespace {

HHOOK hook = nullptr;

bool down(int virtualKey)
{
    return (GetAsyncKeyState(virtualKey) & 0x8000) != 0;
}

// Runs on the GUI thread, which pumps messages: a key that leaves the session is swallowed,
// every other one goes on.
LRESULT CALLBACK swallowSessionKeys(int code, WPARAM message, LPARAM data)
{
    if (code == HC_ACTION) {
        const auto* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(data);
        const SessionKey pressed{.virtualKey = key->vkCode,
                                 .alt = (key->flags & LLKHF_ALTDOWN) != 0,
                                 .control = down(VK_CONTROL),
                                 .shift = down(VK_SHIFT)};
        if (leavesTheSession(pressed))
            return 1;
    }
    return CallNextHookEx(hook, code, message, data);
}

} // namespace

// Windows has no grab: a low-level hook sees every key before the system acts on it. What it
// cannot take (Ctrl+Alt+Del) only a policy or a shell launcher can (deploy/stand).
struct KeyboardLock::Platform
{
};

KeyboardLock::KeyboardLock() : m_platform(std::make_unique<Platform>())
{}

KeyboardLock::~KeyboardLock()
{
    release();
}

bool KeyboardLock::hold(QWindow*)
{
    if (!hook)
        hook = SetWindowsHookExW(WH_KEYBOARD_LL, swallowSessionKeys, GetModuleHandleW(nullptr), 0);
    return hook != nullptr;
}

void KeyboardLock::release()
{
    if (hook)
        UnhookWindowsHookEx(hook);
    hook = nullptr;
}

bool KeyboardLock::isHeld() const
{
    return hook != nullptr;
}

} // namespace zelvar
