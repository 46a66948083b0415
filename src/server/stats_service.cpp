/*
 * Turns each request under the statistics routes into a reply, keeping its state in the store and
 * in a guard that counts login tries. Stands post batches and heartbeats with a bearer token;
 * these are answered in JSON and never touch the session code. What remains, apart from the style
 * sheet, goes through `page`, which settles login and logout first and then asks for a GET and a
 * live session before it reads the range, stand and order from the query. A store that can't be
 * reached surfaces as an exception, turned into a 503 in the form the caller reads: JSON for a
 * stand, the login page for a browser.
 */
#include "stats_service.h"

#include "json_reply.h"
#include "platform/digest.h"
#include "routes.h"
#include "stats/clock.h"
#include "stats_page.h"
#include "stats_words.h"
#include "wire/ascii.h"
#include "wire/protocol.h"

#include <boost/url/params_view.hpp>
#include <boost/url/parse_query.hpp>
#include <nlohmann/json.hpp>

namespace zelvar {

namespace {

namespace words = statsPage::words;

constexpr const char* htmlType = "text/html; charset=utf-8";
// Rows of the CSV read and sent at once: a few hundred kilobytes.
constexpr std::size_t csvRowsAPiece = 4000;

// Nothing of the page from elsewhere, no script at all, not in a frame, not cached, no referrer
// to another site.
void secureHeaders(HttpReply& reply)
{
    reply.headers.emplace_back("Content-Security-Policy",
                               "default-src 'none'; style-src 'self'; "
                               "form-action 'self'; frame-ancestors 'none'; base-uri 'none'");
    reply.headers.emplace_back("X-Content-Type-Options", "nosniff");
    reply.headers.emplace_back("Cache-Control", "no-store");
    // Same-origin, not no-referrer: with no-referrer a browser sends "Origin: null" with the
    // page's own forms, and they could not be told from another site's.
    reply.headers.emplace_back("Referrer-Policy", "same-origin");
}

// Pages and refusals shown in a browser are all built here, so none of them goes out without the
// headers above.
HttpReply html(int status, std::string body)
{
    HttpReply reply{status, htmlType, std::move(body), {}, true};
    secureHeaders(reply);
    return reply;
}

// A 303 makes the browser fetch the new address with GET, so reloading after a login doesn't post
// the password again.
HttpReply seeOther(std::string location)
{
    HttpReply reply{303, {}, {}, {{"Location", std::move(location)}}, true};
    secureHeaders(reply);
    return reply;
}

// A field of an URL-encoded query or form, decoded; empty when absent or when the text is not
// such a query at all.
std::string fieldOf(std::string_view encoded, std::string_view name)
{
    // Boost 1.81's parse_query reads an empty text's pointer as a C string: nothing to ask it.
    if (encoded.empty())
        return {};
    const auto parsed = boost::urls::parse_query(boost::urls::string_view(encoded.data(), encoded.size()));
    if (!parsed)
        return {};
    // The option reads '+' as a space, as browsers write it in form fields: "a+b" comes out as "a
    // b".
    const boost::urls::params_view fields(*parsed, boost::urls::encoding_opts(true));
    const auto found = fields.find(boost::urls::string_view(name.data(), name.size()));
    // The first field of that name counts; a bare name without '=' is taken as absent.
    if (found == fields.end() || !(*found).has_value)
        return {};
    return (*found).value;
}

// What follows the first '?', or nothing without one. The result points into `target`, which must
// outlive it.
std::string_view queryOf(std::string_view target)
{
    const std::size_t question = target.find('?');
    return question == std::string_view::npos ? std::string_view() : target.substr(question + 1);
}

// "host", "host:port", "[v6]" or "[v6]:port": the host in lower case and the port, the scheme's
// own when none is written; nothing for anything else.
std::optional<std::pair<std::string, int>> hostAndPort(std::string_view text, int defaultPort)
{
    std::string_view host = text;
    std::string_view port;
    // Brackets come first: an IPv6 address has colons of its own, and the search for the last
    // colon below would cut it in two.
    if (text.starts_with('[')) {
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        host = text.substr(0, close + 1);
        const std::string_view rest = text.substr(close + 1);
        // After the bracket only the end or a colon with something behind it will do: "[::1]:8080"
        // gives "[::1]" and "8080", while "[::1]:" and "[::1]x" are refused.
        if (!rest.empty() && (!rest.starts_with(':') || rest.size() == 1))
            return std::nullopt;
        port = rest.empty() ? rest : rest.substr(1);
    } else if (const std::size_t colon = text.rfind(':'); colon != std::string_view::npos) {
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
        if (port.empty())
            return std::nullopt;
    }
    // Five digits at most keep the number built below under 100000, so it can't overflow an int.
    if (host.empty() || port.size() > 5)
        return std::nullopt;
    int number = defaultPort;
    if (!port.empty()) {
        number = 0;
        for (const char c : port) {
            if (c < '0' || c > '9')
                return std::nullopt;
            // "443" builds up as 4, 44, 443.
            number = number * 10 + (c - '0');
        }
    }
    std::string lower(host);
    for (char& c : lower)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return std::pair(std::move(lower), number);
}

// The value of the first cookie with that name, or empty when there is none. Each turn cuts one
// pair off the front of the header, which may or may not end in a semicolon.
std::string cookieValue(std::string_view header, std::string_view name)
{
    while (!header.empty()) {
        const std::size_t semicolon = header.find(';');
        std::string_view pair = header.substr(0, semicolon);
        header = semicolon == std::string_view::npos ? std::string_view() : header.substr(semicolon + 1);
        while (!pair.empty() && pair.front() == ' ')
            pair.remove_prefix(1);
        // The '=' must stand right behind the name, so a cookie whose longer name merely begins
        // the same way doesn't match.
        if (pair.size() > name.size() && pair.substr(0, name.size()) == name && pair[name.size()] == '=')
            return std::string(pair.substr(name.size() + 1));
    }
    return {};
}

} // namespace

// The store must not be null, since it is used unchecked throughout. Without a password the
// service still takes the stands' posts, but `logIn` refuses everybody.
StatsService::StatsService(std::unique_ptr<StatsStore> store, std::optional<PasswordLine> password,
                           std::chrono::minutes silentAfter)
    : m_store(std::move(store)), m_password(std::move(password)), m_silentAfter(silentAfter)
{}

HttpReply StatsService::handle(const HttpRequest& request)
{
    const std::optional<RouteEntry> route = routeOf(request.path());
    if (!route || !route->stats)
        return jsonMessage(404, "Nie znaleziono.");
    switch (route->route) {
    case Route::statsBatch:
        if (request.method != "POST")
            return methodNotAllowed("POST");
        return takeBatch(request);
    case Route::statsBeat:
        if (request.method != "POST")
            return methodNotAllowed("POST");
        return takeBeat(request);
    // Served without a session, because the login form needs its style before anyone has signed
    // in.
    case Route::statsStyle: {
        if (request.method != "GET")
            return methodNotAllowed("GET");
        HttpReply reply{200, "text/css; charset=utf-8", std::string(statsPage::styleSheet()), {}, true};
        reply.headers.emplace_back("X-Content-Type-Options", "nosniff");
        // The browser may keep a copy but has to ask again before using it, so a changed sheet
        // shows at once.
        reply.headers.emplace_back("Cache-Control", "no-cache");
        return reply;
    }
    default:
        break;
    }
    // Only the browser's routes are covered here; the two posts above catch the same exception
    // themselves to answer in JSON. The login page used for the 503 needs nothing from the store.
    try {
        return page(request, route->route);
    } catch (const StoreUnavailable&) {
        const Language language = statsPage::languageOf(fieldOf(queryOf(request.target), "lang"));
        return html(503, statsPage::loginPage(language, words::storeDown));
    }
}

// Gives the stand's name, or the finished 401 for the caller to return as it is. The store is
// asked by the token's hash, never by the token itself. A missing, malformed or unknown token gets
// the same answer. StoreUnavailable passes through, so callers keep this call inside their try.
std::variant<std::string, HttpReply> StatsService::standOf(const HttpRequest& request)
{
    constexpr std::string_view bearer = "Bearer ";
    const std::string_view authorization = request.authorization;
    // At least one character must follow the scheme, which may be in any case, and the length is
    // capped before anything is hashed.
    const bool hasToken = authorization.size() > bearer.size() && authorization.size() <= 256 &&
                          equalsIgnoringCase(authorization.substr(0, bearer.size()), bearer);
    if (hasToken) {
        const std::string hash = digest::sha256Hex(authorization.substr(bearer.size()));
        if (std::optional<std::string> stand = m_store->standOfToken(hash))
            return std::move(*stand);
        (void)m_store->refuseRevoked(hash, stats::secondsNow());
    }
    HttpReply reply = jsonMessage(401, "Nieznany token stoiska.");
    reply.headers.emplace_back("WWW-Authenticate", "Bearer");
    return reply;
}

HttpReply StatsService::takeBeat(const HttpRequest& request)
{
    try {
        // The token is settled before the body is parsed, so an unknown sender learns nothing
        // about its contents.
        auto stand = standOf(request);
        if (auto* refused = std::get_if<HttpReply>(&stand))
            return std::move(*refused);
        const stats::BeatReading read = stats::readBeat(request.body);
        if (!read.beat)
            return jsonMessage(400, read.error);
        // The store decides whether the beat comes too soon, given the time and the gap; the same
        // gap goes back as Retry-After, so the two agree.
        if (!m_store->addBeat(std::get<std::string>(stand), *read.beat, stats::secondsNow(),
                              beatGapSeconds)) {
            HttpReply reply = jsonMessage(429, "Za częste sygnały z tego stoiska; następny za minutę.");
            reply.headers.emplace_back("Retry-After", std::to_string(beatGapSeconds));
            return reply;
        }
        return {200, jsonType, "{}", {}, true};
    } catch (const StoreUnavailable&) {
        HttpReply reply = jsonMessage(503, "Baza statystyk jest niedostępna; spróbuj później.");
        reply.headers.emplace_back("Retry-After", "30");
        return reply;
    }
}

HttpReply StatsService::takeBatch(const HttpRequest& request)
{
    try {
        auto standOrRefusal = standOf(request);
        if (auto* refused = std::get_if<HttpReply>(&standOrRefusal))
            return std::move(*refused);
        const std::optional<std::string> stand = std::get<std::string>(standOrRefusal);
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
        // A batch the store already has is a success too, only marked as a duplicate: a stand that
        // resends after a lost reply can stop trying.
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
    // Both must have parsed: two unreadable texts would otherwise compare as equal.
    return origin && here && *origin == *here;
}

bool StatsService::signedIn(const HttpRequest& request)
{
    const std::string id = cookieValue(request.cookie, cookieName);
    // The 64 characters are the 32 random bytes of `logIn` in hex; any other length is turned away
    // without asking the store. The store knows the id only by its hash.
    return id.size() == 64 && m_store->hasSession(digest::sha256Hex(id), stats::secondsNow());
}

// The order of the checks matters. A form from another site is refused before the guard is
// involved, so it can't use up the visitor's tries, and the test for a set password comes before
// `m_password` is dereferenced.
HttpReply StatsService::logIn(const HttpRequest& request)
{
    const Language language = statsPage::languageOf(fieldOf(queryOf(request.target), "lang"));
    const auto refused = [language](std::string_view why) {
        return html(403, statsPage::loginPage(language, why));
    };
    if (!fromThisSite(request))
        return refused(words::crossSite);
    if (!m_password)
        return refused(words::noPassword);
    const std::string client(request.clientAddress);
    // Asked before the password is compared, so during the wait even the right one gets a 429.
    if (const LoginGuard::Verdict verdict = m_guard.mayTry(client); !verdict.allowed) {
        HttpReply reply = html(429, statsPage::loginPage(language, words::tooManyTries));
        reply.headers.emplace_back("Retry-After", std::to_string(verdict.wait.count()));
        return reply;
    }
    const std::string password = fieldOf(request.body, "password");
    // An overlong password counts as a wrong try without being matched at all.
    if (password.size() > PasswordLine::maxLength || !m_password->matches(password)) {
        m_guard.wrong(client);
        return refused(words::wrongPassword);
    }
    m_guard.right(client);
    const std::string id = digest::hex(digest::randomBytes(32));
    // Stored before the cookie is made: if the store fails here, the browser gets no id that would
    // lead nowhere. The expiry uses the same `sessionLife` as the cookie's Max-Age.
    m_store->addSession(digest::sha256Hex(id),
                        stats::secondsNow() +
                            std::chrono::duration_cast<std::chrono::seconds>(sessionLife).count());
    HttpReply reply = seeOther("/stats?lang=" + std::string(codeOf(language)));
    // Secure is added only over HTTPS, because a browser refuses such a cookie on a plain
    // connection and the login wouldn't hold.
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
    const Language language = statsPage::languageOf(fieldOf(queryOf(request.target), "lang"));
    if (request.method != "POST") {
        HttpReply reply = html(405, statsPage::loginPage(language, ""));
        reply.headers.emplace_back("Allow", "POST");
        return reply;
    }
    if (!fromThisSite(request))
        return html(403, statsPage::loginPage(language, words::crossSite));
    const std::string id = cookieValue(request.cookie, cookieName);
    // No live session is required: an id the store no longer knows still gets its cookie cleared
    // below.
    if (!id.empty())
        m_store->removeSession(digest::sha256Hex(id));
    HttpReply reply = seeOther("/stats");
    // Name and Path must stay the same as in `logIn`, or the browser keeps the old cookie beside
    // this one.
    reply.headers.emplace_back("Set-Cookie", std::string(cookieName) +
                                                 "=; Path=/stats; HttpOnly; SameSite=Strict; Max-Age=0");
    return reply;
}

HttpReply StatsService::page(const HttpRequest& request, Route route)
{
    const std::string_view query = queryOf(request.target);
    const Language language = statsPage::languageOf(fieldOf(query, "lang"));
    // Login and logout come before the session check, since neither can depend on being signed in.
    // Opening the login address with anything but POST just leads to the page.
    if (route == Route::statsLogin) {
        if (request.method != "POST")
            return seeOther(std::string(protocol::statsPagePath));
        return logIn(request);
    }
    if (route == Route::statsLogout)
        return logOut(request);
    if (request.method != "GET")
        return html(405, statsPage::loginPage(language, ""));
    // On the page itself the form is the normal answer, hence 200; the CSV and JSON addresses give
    // 403, so a tool doesn't take the form for data.
    if (!signedIn(request))
        return html(route == Route::statsPage ? 200 : 403, statsPage::loginPage(language, ""));
    statsPage::Choice choice;
    choice.range = rangeAsked(query);
    choice.stand = fieldOf(query, "stand");
    // A text that can't be a stand's name is dropped, which widens the choice to all stands
    // instead of failing.
    if (!choice.stand.empty() && !isStandName(choice.stand))
        choice.stand.clear();
    // An unknown column leaves the default, visitors from the most down, and then `order` isn't
    // read either. With a known column everything but "asc" means descending.
    if (const auto order = statsPage::standOrderOf(fieldOf(query, "sort"))) {
        choice.order = *order;
        choice.descending = fieldOf(query, "order") != "asc";
    }
    if (route == Route::statsCsv) {
        // Sent a piece at a time as the store gives them: however many stands and days, the range
        // is never held whole, as rows or as text.
        HttpReply reply{200, "text/csv; charset=utf-8", statsPage::csv({}), {}, true};
        // Each call resumes behind the last row sent, kept in `after`, and an empty read ends the
        // reply: 9000 rows go as 4000, 4000 and 1000, and the fourth call returns nothing. The
        // store is held by plain pointer, so the service must outlive a reply still being sent.
        reply.more = [store = m_store.get(), from = choice.range.start, to = choice.range.end,
                      stand = choice.stand,
                      after = std::optional<StoredCount>()]() mutable -> std::optional<std::string> {
            std::string text;
            const std::size_t read = store->eachCountAfter(from, to, stand, after, csvRowsAPiece,
                                                           [&text, &after](const StoredCount& row) {
                                                               statsPage::appendCsvRow(text, row);
                                                               after = row;
                                                           });
            return read > 0 ? std::optional(std::move(text)) : std::nullopt;
        };
        const std::string name = choice.range.from == choice.range.to
                                     ? choice.range.from
                                     : choice.range.from + "_" + choice.range.to;
        reply.headers.emplace_back("Content-Disposition", "attachment; filename=\"zelvar-" + name + ".csv\"");
        secureHeaders(reply);
        return reply;
    }
    // One reading of the clock serves all stands, so their health is judged at the same moment.
    const statsPage::Watch watch{stats::secondsNow(),
                                 std::chrono::duration_cast<std::chrono::seconds>(m_silentAfter).count()};
    if (route == Route::statsStands) {
        HttpReply reply{200, jsonType, statsPage::standsJson(m_store->stands(), watch), {}, true};
        secureHeaders(reply);
        return reply;
    }
    // Only the hourly sums are narrowed to the chosen stand; the second query leaves it out, so
    // the table still sets all stands side by side.
    const statsPage::RangeSums sums{
        m_store->sums(choice.range.start, choice.range.end, StatsStore::SumsBy::hour, choice.stand),
        m_store->sums(choice.range.start, choice.range.end, StatsStore::SumsBy::stand)};
    return html(200, statsPage::eventPage(language, choice, sums, m_store->stands(), watch));
}

// The days asked for: from and to, or one day (as the page's earlier links asked), or today.
statsPage::Range StatsService::rangeAsked(std::string_view query)
{
    const std::string day = fieldOf(query, "day");
    std::string from = fieldOf(query, "from");
    std::string to = fieldOf(query, "to");
    // `day` counts only when both others are empty; a single end stands for both, so `from` alone
    // means that one day.
    if (from.empty() && to.empty())
        from = to = day;
    else if (to.empty())
        to = from;
    else if (from.empty())
        from = to;
    if (auto range = statsPage::rangeOf(from, to))
        return *range;
    const std::string today = statsPage::dayOf(stats::secondsNow());
    // Dereferenced unchecked: this relies on `rangeOf` accepting whatever `dayOf` writes, so the
    // two must keep the same format.
    return *statsPage::rangeOf(today, today);
}

} // namespace zelvar
