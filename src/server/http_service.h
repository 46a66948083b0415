#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelvar {

// One request as the transport hands it over: whole, within every limit.
struct HttpRequest
{
    std::string_view method = {};
    std::string_view target = {};
    std::string_view body = {};
    std::string_view clientAddress = {};
};

struct HttpReply
{
    int status = 200;
    std::string contentType = {};
    std::string body = {};
    std::vector<std::pair<std::string, std::string>> headers = {};
    bool logged = true; // false for probes that would drown the log
};

// What a server answers. The transport calls it on its one thread, one request at a time.
class HttpService
{
public:
    HttpService() = default;
    virtual ~HttpService() = default;
    HttpService(const HttpService&) = delete;
    HttpService& operator=(const HttpService&) = delete;

    [[nodiscard]] virtual HttpReply handle(const HttpRequest& request) = 0;
    // The reply to a request the transport refused itself (400, 408, 413, 431), in the
    // service's own words.
    [[nodiscard]] virtual HttpReply refuse(int status) const = 0;
};

} // namespace zelvar
