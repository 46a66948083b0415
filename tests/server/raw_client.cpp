#include "raw_client.h"

#include <arpa/inet.h>
#include <cerrno>
#include <charconv>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

int remainingMs(Clock::time_point deadline)
{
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
    const char* start = text.data() + field + 16;
    std::from_chars(start, text.data() + headEnd, length);
    return text.size() >= headEnd + 4 + length;
}

} // namespace

RawClient::RawClient(const char* sourceAddress, int port)
{
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_fd < 0)
        return;
    const int on = 1;
    ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in source{};
    source.sin_family = AF_INET;
    ::inet_pton(AF_INET, sourceAddress, &source.sin_addr);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<std::uint16_t>(port));
    ::inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    if (::bind(m_fd, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
        ::connect(m_fd, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

RawClient::~RawClient()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool RawClient::send(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t sent = ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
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
        pollfd readable{m_fd, POLLIN, 0};
        if (::poll(&readable, 1, remainingMs(deadline)) <= 0)
            break;
        const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, 0);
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
        pollfd readable{m_fd, POLLIN, 0};
        if (::poll(&readable, 1, remainingMs(deadline)) <= 0)
            return false;
        const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (got <= 0)
            return true;
        m_pending.append(buffer, static_cast<std::size_t>(got));
    }
}

int RawClient::statusOf(std::string_view reply)
{
    if (reply.size() < 12 || reply.substr(0, 9) != "HTTP/1.1 ")
        return 0;
    int status = 0;
    std::from_chars(reply.data() + 9, reply.data() + 12, status);
    return status;
}
