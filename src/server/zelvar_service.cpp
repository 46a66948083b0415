#include "zelvar_service.h"

#include "core/algorithm.h"
#include "core/validation.h"
#include "wire/protocol.h"
#include "wire/reply_body.h"
#include "wire/request_reader.h"

#include <nlohmann/json.hpp>

namespace zelvar {

namespace {

constexpr const char* jsonType = "application/json; charset=utf-8";

HttpReply message(int status, const std::string& text)
{
    return {status, jsonType, nlohmann::ordered_json{{protocol::messageKey, text}}.dump(), {}, true};
}

HttpReply methodNotAllowed(const std::string& allowed)
{
    HttpReply reply = message(405, "Dozwolona jest tylko metoda " + allowed + ".");
    reply.headers.emplace_back("Allow", allowed);
    return reply;
}

std::string joinedMessages(const std::vector<ValidationIssue>& issues)
{
    std::string joined;
    for (const ValidationIssue& issue : issues) {
        if (!joined.empty())
            joined += ' ';
        joined += issue.message;
    }
    return joined;
}

std::string_view pathOf(std::string_view target)
{
    return target.substr(0, target.find('?'));
}

} // namespace

ZelvarService::ZelvarService(int rateLimit, int rateBurst, std::size_t bodyLimit)
    : m_rateLimit(rateLimit), m_bodyLimit(bodyLimit), m_limiter(rateLimit, rateBurst)
{}

HttpReply ZelvarService::handle(const HttpRequest& request)
{
    const std::string_view path = pathOf(request.target);
    if (m_store && m_store->serves(path))
        return m_store->handle(request);
    if (path == protocol::healthPath) {
        if (request.method != "GET")
            return methodNotAllowed("GET");
        return {200, "text/plain; charset=utf-8", "ok", {}, false};
    }
    if (path != protocol::servicePath)
        return message(404, "Nie znaleziono.");
    if (request.method != "POST")
        return methodNotAllowed("POST");
    return compute(request);
}

HttpReply ZelvarService::compute(const HttpRequest& request)
{
    if (m_rateLimit > 0 && !m_limiter.allow(std::string(request.clientAddress)))
        return message(429, protocol::tooFastMessage(m_rateLimit));
    try {
        const ZelvarInput input = readRequest(request.body);
        const auto issues = validateInput(input.age, input.sex, input.weight, input.height, input.fat);
        if (!issues.empty())
            return message(400, joinedMessages(issues));
        return {200, jsonType, replyBody(zelvarStrict(input)), {}, true};
    } catch (const BadRequest& bad) {
        return message(400, bad.what());
    } catch (const std::exception&) {
        return message(500, "Nie udało się obliczyć wyniku.");
    }
}

bool ZelvarService::waitsOnStore(const HttpRequest& request) const
{
    return m_store && m_store->serves(pathOf(request.target));
}

HttpReply ZelvarService::refuse(int status) const
{
    switch (status) {
    case 413:
        return message(413, protocol::tooLargeMessage(m_bodyLimit / 1024));
    case 431:
        return message(431, protocol::headTooLargeText);
    default:
        return message(status, "Błąd żądania.");
    }
}

} // namespace zelvar
