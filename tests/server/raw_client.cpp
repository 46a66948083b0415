#include "raw_client.h"

#include <cerrno>
#include <charconv>
#include <utility>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

// The few calls that differ between Berkeley sockets and Winsock.
#ifdef _WIN32
using Native = SOCKET;
constexpr int noSignal = 0;
int closeSocket(Native socket)
{
    return ::closesocket(socket);
}
int pollOne(pollfd* descriptor, int timeoutMs)
{
    return ::WSAPoll(descriptor, 1, timeoutMs);
}
// Winsock is started once for the whole process.
const bool winsockStarted = [] {
    WSADATA data;
    return ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
}();
#else
using Native = int;
// Makes a write to a closed connection return an error instead of raising SIGPIPE, which by
// default ends the process.
constexpr int noSignal = MSG_NOSIGNAL;
int closeSocket(Native socket)
{
    return ::close(socket);
}
int pollOne(pollfd* descriptor, int timeoutMs)
{
    return ::poll(descriptor, 1, timeoutMs);
}
#endif

Native native(std::intptr_t socket)
{
    return static_cast<Native>(socket);
}

using Clock = std::chrono::steady_clock;

int remainingMs(Clock::time_point deadline)
{
    // Clamped at zero because poll takes a negative timeout as waiting without end.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// True when the text holds a whole reply: its head, and as much body as it announces.
bool isWholeReply(std::string_view text)
{
    const std::size_t headEnd = text.find("\r\n\r\n");
    if (headEnd == std::string_view::npos)
        return false;
    const std::size_t field = text.substr(0, headEnd).find("Content-Length: ");
    if (field == std::string_view::npos)
        return false;
    std::size_t length = 0;
    // The name with its colon and space is 16 characters. If no digits follow, length stays 0.
    const char* start = text.data() + field + 16;
    std::from_chars(start, text.data() + headEnd, length);
    // The 4 is the blank line after the head: with headEnd 34 and a length of 5, the reply is
    // whole from 43 bytes on.
    return text.size() >= headEnd + 4 + length;
}

} // namespace

RawClient::RawClient(const char* sourceAddress, int port)
{
    const Native socket = ::socket(AF_INET, SOCK_STREAM, 0);
#ifdef _WIN32
    if (socket == INVALID_SOCKET)
        return;
#else
    if (socket < 0)
        return;
#endif
    m_fd = static_cast<std::intptr_t>(socket);
    const int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
    // The source port stays 0, so the system picks a free one; only the address is fixed.
    sockaddr_in source{};
    source.sin_family = AF_INET;
    ::inet_pton(AF_INET, sourceAddress, &source.sin_addr);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<std::uint16_t>(port));
    ::inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    if (::bind(socket, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
        ::connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
        closeSocket(socket);
        // Keeps the destructor from closing the socket a second time.
        m_fd = -1;
    }
}

RawClient::~RawClient()
{
    if (m_fd >= 0)
        closeSocket(native(m_fd));
}

bool RawClient::send(std::string_view bytes)
{
    // One call may take only part of the bytes, so the loop goes on with the rest. Empty input
    // succeeds without a call.
    while (!bytes.empty()) {
        const auto sent = ::send(native(m_fd), bytes.data(), static_cast<int>(bytes.size()), noSignal);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

std::string RawClient::receive(std::chrono::milliseconds timeout)
{
    const Clock::time_point deadline = Clock::now() + timeout;
    std::string received = std::exchange(m_pending, {});
    char buffer[4096];
    while (!isWholeReply(received)) {
        pollfd readable{native(m_fd), POLLIN, 0};
        // The deadline covers the whole reply, not each read. When it passes, whatever has arrived
        // is returned, even if incomplete.
        if (pollOne(&readable, remainingMs(deadline)) <= 0)
            break;
        const auto got = ::recv(native(m_fd), buffer, sizeof buffer, 0);
        if (got <= 0)
            break;
        received.append(buffer, static_cast<std::size_t>(got));
    }
    return received;
}

bool RawClient::closedWithin(std::chrono::milliseconds timeout)
{
    const Clock::time_point deadline = Clock::now() + timeout;
    char buffer[4096];
    for (;;) {
        pollfd readable{native(m_fd), POLLIN, 0};
        if (pollOne(&readable, remainingMs(deadline)) <= 0)
            return false;
        const auto got = ::recv(native(m_fd), buffer, sizeof buffer, 0);
        // Zero is an orderly close; an error such as a reset counts as closed too.
        if (got <= 0)
            return true;
        m_pending.append(buffer, static_cast<std::size_t>(got));
    }
}

int RawClient::statusOf(std::string_view reply)
{
    // The shortest accepted start is "HTTP/1.1 200", 9 + 3 = 12 characters. Other text gives 0.
    if (reply.size() < 12 || reply.substr(0, 9) != "HTTP/1.1 ")
        return 0;
    int status = 0;
    std::from_chars(reply.data() + 9, reply.data() + 12, status);
    return status;
}
