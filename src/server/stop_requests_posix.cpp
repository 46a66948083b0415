/*
 * Waits on the io_context for a single SIGINT or SIGTERM and runs the stop callback on a thread
 * that runs that context.
 */
#include "stop_requests.h"

#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <csignal>

namespace zelvar {

namespace asio = boost::asio;

struct StopRequests::Platform
{
    explicit Platform(asio::io_context& io) : signals(io, SIGINT, SIGTERM) {}
    asio::signal_set signals;
};

StopRequests::StopRequests(asio::io_context& io, std::function<void()> onStop)
    : m_platform(std::make_unique<Platform>(io))
{
    m_platform->signals.async_wait([onStop = std::move(onStop)](const boost::system::error_code& error, int) {
        // Cancelling a pending wait completes it with operation_aborted, which must not count as a
        // stop.
        if (!error)
            onStop();
    });
}

void StopRequests::cancel()
{
    boost::system::error_code ignored;
    m_platform->signals.cancel(ignored);
}

StopRequests::~StopRequests()
{
    cancel();
}

} // namespace zelvar
