#pragma once

#include <functional>
#include <optional>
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
    // The few headers a service reads: who the caller says they are, and where a browser's
    // request comes from.
    std::string_view authorization = {};
    std::string_view cookie = {};
    std::string_view origin = {};
    std::string_view contentType = {};
    std::string_view host = {};
    // Reached over TLS: a trusted proxy in front says so (X-Forwarded-Proto: https).
    bool secure = false;

    // The target without its query.
    [[nodiscard]] std::string_view path() const { return target.substr(0, target.find('?')); }
};

struct HttpReply
{
    int status = 200;
    std::string contentType = {};
    std::string body = {};
    std::vector<std::pair<std::string, std::string>> headers = {};
    bool logged = true; // false for probes that would drown the log
    // A body too large to hold at once: `body` first, then each piece this gives, until nothing,
    // sent chunked as it comes. Called on the store's worker thread, once the piece before has
    // been written: a client reading slowly holds up no one but itself. A throw ends the reply
    // cut short.
    std::function<std::optional<std::string>()> more = {};
};

// What a server answers. The transport calls it on its one thread, one request at a time, and
// those that wait on a store on one worker thread, one at a time.
class HttpService
{
public:
    HttpService() = default;
    virtual ~HttpService() = default;
    HttpService(const HttpService&) = delete;
    HttpService& operator=(const HttpService&) = delete;

    [[nodiscard]] virtual HttpReply handle(const HttpRequest& request) = 0;
    // Whether answering may wait on a database: such a request is answered on a worker thread
    // of its own, one at a time, so that no computation request ever waits behind it.
    [[nodiscard]] virtual bool waitsOnStore(const HttpRequest&) const { return false; }
    // The reply to a request the transport refused itself (400, 408, 413, 431), in the
    // service's own words.
    [[nodiscard]] virtual HttpReply refuse(int status) const = 0;
};

// The routes of the stands' counts and the organiser's page (routes.h): the computation service
// hands them over when it keeps counts.
class StoreRoutes
{
public:
    StoreRoutes() = default;
    virtual ~StoreRoutes() = default;
    StoreRoutes(const StoreRoutes&) = delete;
    StoreRoutes& operator=(const StoreRoutes&) = delete;

    [[nodiscard]] virtual HttpReply handle(const HttpRequest& request) = 0;
};

} // namespace zelvar
