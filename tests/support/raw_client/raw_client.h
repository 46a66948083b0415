#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <chrono>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// A blocking TCP client with a chosen loopback source address, for writing requests byte by
// byte, or not at all, as no well-behaved client would.
class RawClient
{
public:
    RawClient(const char* sourceAddress, int port);

    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    [[nodiscard]] bool connected() const { return m_connected; }
    // False once the server has closed or reset the connection.
    bool send(std::string_view bytes);
    // Whatever arrives until the server closes, a whole reply has come, or the time is up.
    [[nodiscard]] std::string receive(std::chrono::milliseconds timeout);
    // True when the server has closed the connection within the time.
    [[nodiscard]] bool closedWithin(std::chrono::milliseconds timeout);

    // "HTTP/1.1 413 …" gives 413; 0 when nothing came.
    [[nodiscard]] static int statusOf(std::string_view reply);

private:
    using Clock = std::chrono::steady_clock;
    // Bytes read into the buffer; 0 once the server closed or reset; nothing when time ran out.
    std::optional<std::size_t> readSome(std::span<char> buffer, Clock::time_point deadline);

    boost::asio::io_context m_io;
    boost::asio::ip::tcp::socket m_socket{m_io};
    bool m_connected = false;
    std::string m_pending;
};
