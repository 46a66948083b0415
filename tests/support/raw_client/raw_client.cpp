/*
 * Exchanges raw bytes with a loopback port over one TCP connection, its reads bounded by a
 * deadline though the caller sees plain blocking calls. readSome() makes such a call out of an
 * asynchronous read by running the io_context itself, and receive() and closedWithin() loop over
 * it. Bytes that closedWithin() reads while waiting for the close go into m_pending, where the
 * next receive() takes them first.
 */
#include "raw_client.h"

#include <array>
#include <boost/asio/buffer.hpp>
#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/write.hpp>
#include <charconv>
#include <cstdint>
#include <utility>

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

// True when the text holds a whole reply: its head, and as much body as it announces, or its last
// chunk.
bool isWholeReply(std::string_view text)
{
    const std::size_t headEnd = text.find("\r\n\r\n");
    if (headEnd == std::string_view::npos)
        return false;
    if (text.substr(0, headEnd).find("Transfer-Encoding: chunked") != std::string_view::npos)
        return text.ends_with("\r\n0\r\n\r\n");
    // A head that announces neither chunks nor a length is never whole here, so receive() goes on
    // until the close or the deadline.
    const std::size_t field = text.substr(0, headEnd).find("Content-Length: ");
    if (field == std::string_view::npos)
        return false;
    // Stays 0 when no number can be read, and the head alone is then a whole reply.
    std::size_t length = 0;
    const char* start = text.data() + field + 16;
    std::from_chars(start, text.data() + headEnd, length);
    // With the blank line found at 40 and a length of 5, the reply is whole from 49 bytes on: 40,
    // the 4 of the blank line, and 5.
    return text.size() >= headEnd + 4 + length;
}

} // namespace

RawClient::RawClient(const char* sourceAddress, int port)
{
    boost::system::error_code error;
    const asio::ip::address_v4 source = asio::ip::make_address_v4(sourceAddress, error);
    if (!error)
        m_socket.open(tcp::v4(), error);
    if (!error)
        m_socket.set_option(tcp::no_delay(true), error);
    if (!error)
        m_socket.bind(tcp::endpoint(source, 0), error);
    if (!error)
        m_socket.connect(tcp::endpoint(asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)),
                         error);
    // Taken before the close below, which overwrites the error.
    m_connected = !error;
    if (error)
        m_socket.close(error);
}

bool RawClient::send(std::string_view bytes)
{
    boost::system::error_code error;
    asio::write(m_socket, asio::buffer(bytes), error);
    return !error;
}

std::optional<std::size_t> RawClient::readSome(std::span<char> buffer, Clock::time_point deadline)
{
    if (!m_connected)
        return std::nullopt;
    std::optional<std::size_t> got;
    boost::system::error_code error;
    m_socket.async_read_some(asio::buffer(buffer.data(), buffer.size()),
                             [&](const boost::system::error_code& result, std::size_t count) {
                                 error = result;
                                 got = count;
                             });
    // An io_context that has run out of work stays stopped, and without the restart the next run
    // would return at once.
    m_io.restart();
    m_io.run_until(deadline);
    if (!got) {
        // The read is cancelled and its handler run before the buffer and the locals go; bytes
        // that came at the last moment still count.
        m_socket.cancel(error);
        m_io.restart();
        m_io.run();
        if (error == asio::error::operation_aborted)
            return std::nullopt;
    }
    // End of stream and a reset both come back as 0, which the callers take for a closed
    // connection.
    return error ? 0 : *got;
}

std::string RawClient::receive(std::chrono::milliseconds timeout)
{
    const Clock::time_point deadline = Clock::now() + timeout;
    std::string received = std::exchange(m_pending, {});
    std::array<char, 4096> buffer{};
    while (!isWholeReply(received)) {
        const std::optional<std::size_t> got = readSome(buffer, deadline);
        if (!got || *got == 0)
            break;
        received.append(buffer.data(), *got);
    }
    return received;
}

bool RawClient::closedWithin(std::chrono::milliseconds timeout)
{
    const Clock::time_point deadline = Clock::now() + timeout;
    std::array<char, 4096> buffer{};
    for (;;) {
        const std::optional<std::size_t> got = readSome(buffer, deadline);
        if (!got)
            return false;
        if (*got == 0)
            return true;
        m_pending.append(buffer.data(), *got);
    }
}

int RawClient::statusOf(std::string_view reply)
{
    // Nine characters of prefix and three digits make the twelve needed.
    if (reply.size() < 12 || reply.substr(0, 9) != "HTTP/1.1 ")
        return 0;
    int status = 0;
    std::from_chars(reply.data() + 9, reply.data() + 12, status);
    return status;
}
