#include "stats_service.h"

#include "json_reply.h"
#include "platform/digest.h"
#include "stats/clock.h"
#include "stats_page.h"
#include "wire/ascii.h"
#include "wire/protocol.h"

#include <nlohmann/json.hpp>

namespace zelvar {

namespace {

constexpr const char* htmlType = "text/html; charset=utf-8";
// Rows of the CSV read and sent at once: a few hundred kilobytes.
constexpr std::size_t csvRowsAPiece = 4000;

// Nothing of the page from elsewhere, no script at all, not in a frame, not cached, no referrer
// to another site.
void secureHeaders(HttpReply& reply)
{
    reply.headers.emplace_back("Content-Security-Policy",
                               "default-src 'none'; style-src 'unsafe-inline'; "
                               "form-action 'self'; frame-ancestors 'none'; base-uri 'none'");
    reply.headers.emplace_back("X-Content-Type-Options", "nosniff");
    reply.headers.emplace_back("Cache-Control", "no-store");
    // Same-origin, not no-referrer: with no-referrer a browser sends "Origin: null" with the
    // page's own forms, and they could not be told from another site's.
    reply.headers.emplace_back("Referrer-Policy", "same-origin");
}

HttpReply html(int status, std::string body)
{
    HttpReply reply{status, htmlType, std::move(body), {}, true};
    secureHeaders(reply);
    return reply;
}

HttpReply seeOther(std::string location)
{
    HttpReply reply{303, {}, {}, {{"Location", std::move(location)}}, true};
    secureHeaders(reply);
    return reply;
}

int hexValue(char c)
{
    return c >= '0' && c <= '9'   ? c - '0'
           : c >= 'a' && c <= 'f' ? c - 'a' + 10
           : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                  : -1;
}

// A value of an URL-encoded query or form, decoded; empty when absent or malformed.
std::string formValue(std::string_view text, std::string_view name)
{
    while (!text.empty()) {
        const std::size_t amp = text.find('&');
        const std::string_view pair = text.substr(0, amp);
        text = amp == std::string_view::npos ? std::string_view() : text.substr(amp + 1);
        const std::size_t equals = pair.find('=');
        if (pair.substr(0, equals) != name || equals == std::string_view::npos)
            continue;
        std::string value;
        const std::string_view encoded = pair.substr(equals + 1);
        for (std::size_t i = 0; i < encoded.size(); ++i) {
            if (encoded[i] == '+') {
                value += ' ';
            } else if (encoded[i] == '%') {
                if (i + 2 >= encoded.size() + 0 || hexValue(encoded[i + 1]) < 0 ||
                    hexValue(encoded[i + 2]) < 0)
                    return {};
                value += static_cast<char>(hexValue(encoded[i + 1]) * 16 + hexValue(encoded[i + 2]));
                i += 2;
            } else {
                value += encoded[i];
            }
        }
        return value;
    }
    return {};
}

std::string queryOf(std::string_view target)
{
    const std::size_t question = target.find('?');
    return question == std::string_view::npos ? std::string() : std::string(target.substr(question + 1));
}

// "host", "host:port", "[v6]" or "[v6]:port": the host in lower case and the port, the scheme's
// own when none is written; nothing for anything else.
std::optional<std::pair<std::string, int>> hostAndPort(std::string_view text, int defaultPort)
{
    std::string_view host = text;
    std::string_view port;
    if (text.starts_with('[')) {
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        host = text.substr(0, close + 1);
        const std::string_view rest = text.substr(close + 1);
        if (!rest.empty() && (!rest.starts_with(':') || rest.size() == 1))
            return std::nullopt;
        port = rest.empty() ? rest : rest.substr(1);
    } else if (const std::size_t colon = text.rfind(':'); colon != std::string_view::npos) {
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
        if (port.empty())
            return std::nullopt;
    }
    if (host.empty() || port.size() > 5)
        return std::nullopt;
    int number = defaultPort;
    if (!port.empty()) {
        number = 0;
        for (const char c : port) {
            if (c < '0' || c > '9')
                return std::nullopt;
            number = number * 10 + (c - '0');
        }
    }
    std::string lower(host);
    for (char& c : lower)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return std::pair(std::move(lower), number);
}

std::string cookieValue(std::string_view header, std::string_view name)
{
    while (!header.empty()) {
        const std::size_t semicolon = header.find(';');
        std::string_view pair = header.substr(0, semicolon);
        header = semicolon == std::string_view::npos ? std::string_view() : header.substr(semicolon + 1);
        while (!pair.empty() && pair.front() == ' ')
            pair.remove_prefix(1);
        if (pair.size() > name.size() && pair.substr(0, name.size()) == name && pair[name.size()] == '=')
            return std::string(pair.substr(name.size() + 1));
    }
    return {};
}

} // namespace

StatsService::StatsService(std::unique_ptr<StatsStore> store, std::optional<PasswordLine> password)
    : m_store(std::move(store)), m_password(std::move(password))
{}

bool StatsService::serves(std::string_view path) const
{
    return path == protocol::statsPath || path == protocol::statsPagePath || path == "/stats/login" ||
           path == "/stats/logout" || path == "/stats/csv";
}

HttpReply StatsService::handle(const HttpRequest& request)
{
    const std::string_view path = request.path();
    if (path == protocol::statsPath) {
        if (request.method != "POST")
            return methodNotAllowed("POST");
        return takeBatch(request);
    }
    try {
        return page(request, path);
    } catch (const StoreUnavailable&) {
        const statsPage::Language language =
            statsPage::languageOf(formValue(queryOf(request.target), "lang"));
        return html(503, statsPage::loginPage(language, "Baza statystyk jest niedostępna; spróbuj później."));
    }
}

HttpReply StatsService::takeBatch(const HttpRequest& request)
{
    constexpr std::string_view bearer = "Bearer ";
    const std::string_view authorization = request.authorization;
    const bool hasToken = authorization.size() > bearer.size() && authorization.size() <= 256 &&
                          equalsIgnoringCase(authorization.substr(0, bearer.size()), bearer);
    try {
        const std::optional<std::string> stand =
            hasToken ? m_store->standOfToken(digest::sha256Hex(authorization.substr(bearer.size())))
                     : std::nullopt;
        if (!stand) {
            HttpReply reply = jsonMessage(401, "Nieznany token stoiska.");
            reply.headers.emplace_back("WWW-Authenticate", "Bearer");
            return reply;
        }
        stats::BatchReading read = stats::readBatch(request.body, stats::secondsNow() + clockSlackSeconds);
        if (!read.batch)
            return jsonMessage(400, read.error);
        const StatsStore::Added added = m_store->add(*stand, *read.batch);
        if (added == StatsStore::Added::overLimit) {
            // A stand's own retry after the quarter finds its ledger filled again.
            HttpReply reply = jsonMessage(
                429, "Za dużo paczek z tego stoiska jak na czas, który upłynął; spróbuj za kwadrans.");
            reply.headers.emplace_back("Retry-After", std::to_string(stats::ledger::quarterSeconds));
            return reply;
        }
        return {
            200,
            jsonType,
            nlohmann::ordered_json{{protocol::statsKeys::duplicate, added == StatsStore::Added::duplicate}}
                .dump(),
            {},
            true};
    } catch (const StoreUnavailable&) {
        // The reason stays here: it may name the database's address.
        HttpReply reply = jsonMessage(503, "Baza statystyk jest niedostępna; spróbuj później.");
        reply.headers.emplace_back("Retry-After", "30");
        return reply;
    }
}

bool StatsService::fromThisSite(const HttpRequest& request)
{
    if (request.origin.empty())
        return true;
    const std::string_view scheme = request.secure ? "https://" : "http://";
    const int port = request.secure ? 443 : 80;
    if (!equalsIgnoringCase(request.origin.substr(0, scheme.size()), scheme))
        return false;
    const auto origin = hostAndPort(request.origin.substr(scheme.size()), port);
    const auto here = hostAndPort(request.host, port);
    return origin && here && *origin == *here;
}

bool StatsService::signedIn(const HttpRequest& request)
{
    const std::string id = cookieValue(request.cookie, cookieName);
    return id.size() == 64 && m_store->hasSession(digest::sha256Hex(id), stats::secondsNow());
}

HttpReply StatsService::logIn(const HttpRequest& request)
{
    const statsPage::Language language = statsPage::languageOf(formValue(queryOf(request.target), "lang"));
    const auto refused = [language](std::string_view why) {
        return html(403, statsPage::loginPage(language, why));
    };
    if (!fromThisSite(request))
        return refused("Formularz wysłano z innej strony.");
    if (!m_password)
        return refused("Hasło organizatora nie jest ustawione (--stats-password-file).");
    const std::string client(request.clientAddress);
    if (const LoginGuard::Verdict verdict = m_guard.mayTry(client); !verdict.allowed) {
        HttpReply reply = html(429, statsPage::loginPage(language, "Za dużo prób; odczekaj chwilę."));
        reply.headers.emplace_back("Retry-After", std::to_string(verdict.wait.count()));
        return reply;
    }
    const std::string password = formValue(request.body, "password");
    if (password.size() > PasswordLine::maxLength || !m_password->matches(password)) {
        m_guard.wrong(client);
        return refused("Nieprawidłowe hasło.");
    }
    m_guard.right(client);
    const std::string id = digest::hex(digest::randomBytes(32));
    m_store->addSession(digest::sha256Hex(id),
                        stats::secondsNow() +
                            std::chrono::duration_cast<std::chrono::seconds>(sessionLife).count());
    HttpReply reply = seeOther("/stats?lang=" + std::string(statsPage::codeOf(language)));
    reply.headers.emplace_back(
        "Set-Cookie",
        std::string(cookieName) + '=' + id + "; Path=/stats; HttpOnly; SameSite=Strict; Max-Age=" +
            std::to_string(std::chrono::duration_cast<std::chrono::seconds>(sessionLife).count()) +
            (request.secure ? "; Secure" : ""));
    return reply;
}

// Only the page's own form ends a session, and it ends it in the store, for every instance: a
// link or another site's form changes nothing.
HttpReply StatsService::logOut(const HttpRequest& request)
{
    const statsPage::Language language = statsPage::languageOf(formValue(queryOf(request.target), "lang"));
    if (request.method != "POST") {
        HttpReply reply = html(405, statsPage::loginPage(language, ""));
        reply.headers.emplace_back("Allow", "POST");
        return reply;
    }
    if (!fromThisSite(request))
        return html(403, statsPage::loginPage(language, "Formularz wysłano z innej strony."));
    const std::string id = cookieValue(request.cookie, cookieName);
    if (!id.empty())
        m_store->removeSession(digest::sha256Hex(id));
    HttpReply reply = seeOther("/stats");
    reply.headers.emplace_back("Set-Cookie", std::string(cookieName) +
                                                 "=; Path=/stats; HttpOnly; SameSite=Strict; Max-Age=0");
    return reply;
}

HttpReply StatsService::page(const HttpRequest& request, std::string_view path)
{
    const std::string query = queryOf(request.target);
    const statsPage::Language language = statsPage::languageOf(formValue(query, "lang"));
    if (path == "/stats/login") {
        if (request.method != "POST")
            return seeOther("/stats");
        return logIn(request);
    }
    if (path == "/stats/logout")
        return logOut(request);
    if (request.method != "GET")
        return html(405, statsPage::loginPage(language, ""));
    if (!signedIn(request))
        return html(path == "/stats/csv" ? 403 : 200, statsPage::loginPage(language, ""));
    std::string day = formValue(query, "day");
    auto bounds = statsPage::dayBounds(day);
    if (!bounds) {
        day = statsPage::dayOf(stats::secondsNow());
        bounds = statsPage::dayBounds(day);
    }
    std::string stand = formValue(query, "stand");
    if (!stand.empty() && !isStandName(stand))
        stand.clear();
    if (path == "/stats/csv") {
        // Sent a piece at a time as the store gives them: however many stands, a day is never held
        // whole, as rows or as text.
        HttpReply reply{200, "text/csv; charset=utf-8", statsPage::csv({}), {}, true};
        reply.more = [store = m_store.get(), from = bounds->first, to = bounds->second, stand,
                      after = std::optional<StoredCount>()]() mutable -> std::optional<std::string> {
            std::string text;
            const std::size_t read = store->eachCountAfter(from, to, stand, after, csvRowsAPiece,
                                                           [&text, &after](const StoredCount& row) {
                                                               statsPage::appendCsvRow(text, row);
                                                               after = row;
                                                           });
            return read > 0 ? std::optional(std::move(text)) : std::nullopt;
        };
        reply.headers.emplace_back("Content-Disposition", "attachment; filename=\"zelvar-" + day + ".csv\"");
        secureHeaders(reply);
        return reply;
    }
    return html(200,
                statsPage::dayPage(language, {day, stand}, m_store->counts(bounds->first, bounds->second)));
}

} // namespace zelvar
