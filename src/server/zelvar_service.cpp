/*
 * Answers each request by its path: statistics paths go to the attached store routes, the health
 * path gets a fixed text, and what remains is computed from the posted body. The path is settled
 * before the method, so an unknown path gives 404 whatever the method. Failures in a computation
 * become JSON replies, not exceptions to the transport.
 */
#include "zelvar_service.h"

#include "core/algorithm.h"
#include "core/validation.h"
#include "json_reply.h"
#include "routes.h"
#include "wire/protocol.h"
#include "wire/reply_body.h"
#include "wire/request_reader.h"

namespace zelvar {

namespace {

std::string joinedMessages(const std::vector<ValidationIssue>& issues)
{
    std::string joined;
    for (const ValidationIssue& issue : issues) {
        // The space goes only between messages: "A" and "B" give "A B", and one message stays as
        // it is.
        if (!joined.empty())
            joined += ' ';
        joined += issue.message;
    }
    return joined;
}

} // namespace

ZelvarService::ZelvarService(int rateLimit, int rateBurst, std::size_t bodyLimit)
    : m_rateLimit(rateLimit), m_bodyLimit(bodyLimit), m_limiter(rateLimit, rateBurst)
{}

HttpReply ZelvarService::handle(const HttpRequest& request)
{
    const std::optional<RouteEntry> route = routeOf(request.path());
    // With no store attached a statistics path answers like an unknown one; this check also keeps
    // the call through m_store below from a null pointer.
    if (!route || (route->stats && !m_store))
        return jsonMessage(404, "Nie znaleziono.");
    if (route->stats)
        return m_store->handle(request);
    if (route->route == Route::health) {
        if (request.method != "GET")
            return methodNotAllowed("GET");
        return {200, "text/plain; charset=utf-8", "ok", {}, false};
    }
    if (request.method != "POST")
        return methodNotAllowed("POST");
    return compute(request);
}

HttpReply ZelvarService::compute(const HttpRequest& request)
{
    // Asked before the body is read, so malformed requests use up the client's allowance too. A
    // limit of 0 skips the limiter.
    if (m_rateLimit > 0 && !m_limiter.allow(std::string(request.clientAddress)))
        return jsonMessage(429, protocol::tooFastMessage(m_rateLimit));
    try {
        const ZelvarInput input = readRequest(request.body);
        const auto issues = validateInput(input.age, input.sex, input.weight, input.height, input.fat);
        if (!issues.empty())
            return jsonMessage(400, joinedMessages(issues));
        return {200, jsonType, replyBody(zelvarStrict(input)), {}, true};
    } catch (const BadRequest& bad) {
        return jsonMessage(400, bad.what());
    } catch (const std::exception&) {
        // The exception's text stays out of the reply; only BadRequest's own words reach the
        // client.
        return jsonMessage(500, "Nie udało się obliczyć wyniku.");
    }
}

bool ZelvarService::waitsOnStore(const HttpRequest& request) const
{
    const std::optional<RouteEntry> route = routeOf(request.path());
    // False without a store, where handle() answers such a path at once with 404.
    return m_store && route && route->waitsOnStore;
}

HttpReply ZelvarService::refuse(int status) const
{
    switch (status) {
    case 413:
        // Whole KiB, rounded down: a limit of 2560 bytes is told as 2.
        return jsonMessage(413, protocol::tooLargeMessage(m_bodyLimit / 1024));
    case 431:
        return jsonMessage(431, protocol::headTooLargeText);
    default:
        return jsonMessage(status, "Błąd żądania.");
    }
}

} // namespace zelvar
