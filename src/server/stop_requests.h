#pragma once

#include <boost/asio/io_context.hpp>
#include <functional>
#include <memory>

namespace zelvar {

// Calls `onStop` on the server's thread when the system asks the process to stop. On POSIX:
// SIGINT and SIGTERM. On Windows, which has neither for a console program: Ctrl+C, Ctrl+Break,
// the console closing, the session ending, and WM_CLOSE to a hidden window of the process,
// which is what `taskkill` without /F, service wrappers and QProcess::terminate send.
class StopRequests
{
public:
    StopRequests(boost::asio::io_context& io, std::function<void()> onStop);
    ~StopRequests();

    StopRequests(const StopRequests&) = delete;
    StopRequests& operator=(const StopRequests&) = delete;

    // No further requests are passed on.
    void cancel();

private:
    struct Platform;
    std::unique_ptr<Platform> m_platform;
};

} // namespace zelvar
