#include "zelvar_server.h"

#include "core/algorithm.h"
#include "core/validation.h"
#include "request_reader.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace zelvar {

namespace {

constexpr const char* servicePath = "/api/zelvar";
constexpr const char* jsonType = "application/json; charset=utf-8";

void sendMessage(httplib::Response& response, int status, const std::string& message)
{
    response.status = status;
    response.set_content(nlohmann::ordered_json{{"message", message}}.dump(), jsonType);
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

} // namespace

ZelvarServer::ZelvarServer(ServerOptions options, std::ostream& log)
    : m_options(std::move(options)), m_log(log), m_limiter(m_options.rateLimit),
      m_server(std::make_unique<httplib::Server>())
{
    httplib::Server& server = *m_server;
    server.set_payload_max_length(m_options.bodyLimit);

    server.Post(servicePath, [this](const httplib::Request& request, httplib::Response& response) {
        if (!m_limiter.allow(request.remote_addr)) {
            sendMessage(response, 429,
                        "Za szybko — limit " + std::to_string(m_options.rateLimit) + " req/sek");
            return;
        }
        try {
            const ZelvarInput input = readRequest(request.body);
            const auto issues = validateInput(input.age, input.sex, input.weight, input.height, input.fat);
            if (!issues.empty()) {
                sendMessage(response, 400, joinedMessages(issues));
                return;
            }
            response.set_content(zelvarStrict(input).toJson().dump(), jsonType);
        } catch (const BadRequest& bad) {
            sendMessage(response, 400, bad.what());
        } catch (const std::exception&) {
            sendMessage(response, 500, "Nie udało się obliczyć wyniku.");
        }
    });

    const auto methodNotAllowed = [](const httplib::Request&, httplib::Response& response) {
        response.set_header("Allow", "POST");
        sendMessage(response, 405, "Dozwolona jest tylko metoda POST.");
    };
    server.Get(servicePath, methodNotAllowed);
    server.Put(servicePath, methodNotAllowed);
    server.Patch(servicePath, methodNotAllowed);
    server.Delete(servicePath, methodNotAllowed);
    server.Options(servicePath, methodNotAllowed);

    // Statuses the library sets itself (unknown path, a body past the limit) get a JSON message too.
    server.set_error_handler([this](const httplib::Request&, httplib::Response& response) {
        if (!response.body.empty())
            return;
        if (response.status == 413)
            sendMessage(response, 413,
                        "Treść żądania jest zbyt duża (limit " + std::to_string(m_options.bodyLimit / 1024) +
                            " KiB).");
        else if (response.status == 404)
            sendMessage(response, 404, "Nie znaleziono.");
        else
            sendMessage(response, response.status, "Błąd żądania.");
    });

    server.set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        this->log(request.remote_addr + " " + request.method + " " + request.path + " " +
                  std::to_string(response.status));
    });
}

ZelvarServer::~ZelvarServer()
{
    stop();
}

int ZelvarServer::bind()
{
    if (m_options.port == 0)
        return m_server->bind_to_any_port(m_options.host);
    return m_server->bind_to_port(m_options.host, m_options.port) ? m_options.port : -1;
}

bool ZelvarServer::serve()
{
    return m_server->listen_after_bind();
}

void ZelvarServer::stop()
{
    m_server->stop();
}

void ZelvarServer::log(const std::string& line)
{
    const std::lock_guard lock(m_logMutex);
    m_log << line << std::endl;
}

} // namespace zelvar
