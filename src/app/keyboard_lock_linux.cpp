#include "keyboard_lock.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <QGuiApplication>
#include <QPointer>
#include <QtGui/qguiapplication_platform.h>
#include <QWindow>
#include <xcb/xcb.h>

namespace zelvar {

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// An EWMH request to the window manager about one of our windows.
void askWindowManager(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t type,
                      std::array<std::uint32_t, 5> data)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    for (std::size_t i = 0; i < data.size(); ++i)
        message.data.data32[i] = data[i];
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

// On every desktop: a desktop switch that slips through leaves the stand on screen.
void stickToEveryDesktop(xcb_connection_t* connection, xcb_window_t window)
{
    constexpr std::uint32_t add = 1;
    constexpr std::uint32_t everyDesktop = 0xFFFFFFFF;
    constexpr std::uint32_t fromApplication = 1;
    askWindowManager(connection, window, atom(connection, "_NET_WM_STATE"),
                     {add, atom(connection, "_NET_WM_STATE_STICKY"), 0, fromApplication, 0});
    askWindowManager(connection, window, atom(connection, "_NET_WM_DESKTOP"),
                     {everyDesktop, fromApplication, 0, 0, 0});
    xcb_flush(connection);
}

} // namespace

// On X11 an active keyboard grab sends every key to us: the window manager's own bindings are
// passive grabs, which an active one overrides. Qt delivers the keys to the focused widget as
// ever, and its accessibility bridge passes them on to a screen reader. Wayland and the
// offscreen platform have no such grab; a kiosk compositor has no bindings to take.
struct KeyboardLock::Platform
{
    QPointer<QWindow> held;
};

KeyboardLock::KeyboardLock() : m_platform(std::make_unique<Platform>())
{}

KeyboardLock::~KeyboardLock()
{
    release();
}

bool KeyboardLock::hold(QWindow* window)
{
    // The offscreen platform can answer as X11 too, for its GLX: only xcb's windows are X11's.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != u"xcb" || !window || !window->isExposed())
        return false;
    if (!window->setKeyboardGrabEnabled(true))
        return false;
    if (m_platform->held != window) {
        if (m_platform->held)
            m_platform->held->setKeyboardGrabEnabled(false);
        m_platform->held = window;
        // Regrabbed on the new window at once, so there is no moment without a grab.
        window->setKeyboardGrabEnabled(true);
    }
    stickToEveryDesktop(x11->connection(), static_cast<xcb_window_t>(window->winId()));
    return true;
}

void KeyboardLock::release()
{
    if (m_platform->held)
        m_platform->held->setKeyboardGrabEnabled(false);
    m_platform->held = nullptr;
}

bool KeyboardLock::isHeld() const
{
    return m_platform->held != nullptr;
}

} // namespace zelvar
