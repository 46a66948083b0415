#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

// A blocking TCP client with a chosen loopback source address, for writing requests byte by
// byte, or not at all, as no well-behaved client would.
class RawClient
{
public:
    RawClient(const char* sourceAddress, int port);
    ~RawClient();

    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    [[nodiscard]] bool connected() const { return m_fd >= 0; }
    // False once the server has closed or reset the connection.
    bool send(std::string_view bytes);
    // Whatever arrives until the server closes, a whole reply has come, or the time is up.
    [[nodiscard]] std::string receive(std::chrono::milliseconds timeout);
    // True when the server has closed the connection within the time.
    [[nodiscard]] bool closedWithin(std::chrono::milliseconds timeout);

    // "HTTP/1.1 413 …" gives 413; 0 when nothing came.
    [[nodiscard]] static int statusOf(std::string_view reply);

private:
    std::intptr_t m_fd = -1; // a socket: a descriptor, or Winsock's handle
    std::string m_pending;
};
