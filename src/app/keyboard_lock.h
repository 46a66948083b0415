#pragma once

#include <memory>

class QWindow;

namespace zelvar {

// Keeps the keys that belong to the desktop session away from it while a stand is on: the window
// manager's bindings on X11 (desktop switching, the window menu, Alt+Tab, Super), Windows' task
// switching and Start menu. Everything else reaches the application as before, a screen reader's
// keys included. One per process; each platform has its own source file.
class KeyboardLock
{
public:
    KeyboardLock();
    ~KeyboardLock();
    KeyboardLock(const KeyboardLock&) = delete;
    KeyboardLock& operator=(const KeyboardLock&) = delete;

    // Holds the keyboard for this window of ours (again, or now for another one, such as a
    // dialog's) and keeps it on every desktop; false where the session does not allow it.
    bool hold(QWindow* window);
    void release();
    [[nodiscard]] bool isHeld() const;

private:
    struct Platform;
    std::unique_ptr<Platform> m_platform;
};

// The key combinations a Windows session uses to leave an application, as its low-level keyboard
// hook sees them: the Windows keys, Alt+Tab, Alt+Esc, Ctrl+Esc and Ctrl+Shift+Esc. Virtual-key
// codes as Windows numbers them; a pure function, so that both platforms' tests check it.
struct SessionKey
{
    unsigned virtualKey = 0;
    bool alt = false;
    bool control = false;
    bool shift = false;
};
[[nodiscard]] bool leavesTheSession(SessionKey key);

} // namespace zelvar
