#include "stop_requests.h"

#include <atomic>
#include <boost/asio/post.hpp>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <windows.h>

namespace zelvar {

namespace asio = boost::asio;

namespace {

// The console's handler is process-wide; it reaches the one server of the process through this.
std::mutex activeMutex;
std::function<void()> activeStop;

void requestStop()
{
    const std::lock_guard lock(activeMutex);
    if (activeStop)
        activeStop();
}

BOOL WINAPI onConsoleEvent(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        requestStop();
        return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        // Windows ends the process when this returns: give requests under way their grace.
        requestStop();
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        return TRUE;
    default:
        return FALSE;
    }
}

LRESULT CALLBACK onWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE || message == WM_QUERYENDSESSION) {
        requestStop();
        return message == WM_QUERYENDSESSION ? TRUE : 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

struct StopRequests::Platform
{
    std::thread thread;
    std::atomic<DWORD> threadId{0};
    std::promise<void> windowReady;

    void run()
    {
        threadId = GetCurrentThreadId();
        const wchar_t* className = L"ZelvarServerStop";
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = onWindowMessage;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = className;
        RegisterClassW(&windowClass);
        // A top-level window that is never shown: message-only windows are not enumerated, and
        // enumeration is how the stop request finds the process.
        HWND window = CreateWindowExW(0, className, L"zelvar-server", WS_OVERLAPPED, 0, 0, 0, 0, nullptr,
                                      nullptr, windowClass.hInstance, nullptr);
        // Gives the thread its queue now, so that a WM_QUIT posted from here on is not lost.
        MSG message;
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
        windowReady.set_value();
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (window)
            DestroyWindow(window);
    }
};

StopRequests::StopRequests(asio::io_context& io, std::function<void()> onStop)
    : m_platform(std::make_unique<Platform>())
{
    {
        const std::lock_guard lock(activeMutex);
        activeStop = [&io, onStop = std::move(onStop)] { asio::post(io, onStop); };
    }
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
    std::future<void> ready = m_platform->windowReady.get_future();
    m_platform->thread = std::thread([platform = m_platform.get()] { platform->run(); });
    // A stop request that comes right after start looks for the window: it must be there by the
    // time the caller says it is listening, or the request is lost and the server runs on.
    ready.wait();
}

void StopRequests::cancel()
{
    {
        const std::lock_guard lock(activeMutex);
        activeStop = nullptr;
    }
    if (!m_platform->thread.joinable())
        return;
    PostThreadMessageW(m_platform->threadId, WM_QUIT, 0, 0);
    m_platform->thread.join();
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
}

StopRequests::~StopRequests()
{
    cancel();
}

} // namespace zelvar
