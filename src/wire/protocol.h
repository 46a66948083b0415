#pragma once

// What the client, the reference service, its nginx site and its manual pages must agree on,
// written once. CMake reads the numbers and texts below for the files it generates (the nginx
// site, the manual pages): keep each on one line of the form `inline constexpr … name = value;`.

#include "core/message.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace zelvar::protocol {

// The one computation request, and the probe for load balancers.
inline constexpr std::string_view servicePath = "/api/zelvar";
inline constexpr std::string_view healthPath = "/healthz";

// A questionnaire is about 200 bytes; anything past this is not one.
inline constexpr std::size_t bodyLimitKiB = 16;
inline constexpr std::size_t bodyLimit = bodyLimitKiB * 1024;
// A request's head (the request line and the header), as both nginx and the service take it,
// and the time it may take to arrive whole.
inline constexpr std::size_t headerLimitKiB = 8;
inline constexpr int headerDeadlineSeconds = 5;

// The key of a refusal's JSON body, {"message": "…"}: the service and nginx write it, the client
// shows what it holds.
inline constexpr const char* messageKey = "message";

// The answer to a head past the limit, from the service and from nginx in front of it.
inline constexpr const char* headTooLargeText = "Nagłówki żądania są zbyt duże.";

// Requests per second from one client address, sustained, and how many more may come at once.
// The application sends one request per settled change, 800 ms after the last keystroke, and
// never more often than once a second (RemoteScoring), so this pair never refuses it; the burst
// leaves room for a few stands behind one address.
inline constexpr int defaultRateLimit = 1;
inline constexpr int defaultRateBurst = 5;

// The answer to a client past its limit, and what the client shows for a 429 however it came.
inline constexpr const char* tooFastText = ZELVAR_TEXT("zelvar::Message", "Za szybko — limit %1 req/sek");
[[nodiscard]] inline std::string tooFastMessage(int perSecond = defaultRateLimit)
{
    return fillArguments(tooFastText, {std::to_string(perSecond)});
}

// The answer to a body past the limit, from the service and from nginx in front of it.
inline constexpr const char* tooLargeText = "Treść żądania jest zbyt duża (limit %1 KiB).";
[[nodiscard]] inline std::string tooLargeMessage(std::size_t limitKiB = bodyLimitKiB)
{
    return fillArguments(tooLargeText, {std::to_string(limitKiB)});
}

// The keys of a request body, in their order; the habits' own keys follow "fat" (core/habit.h).
namespace requestKeys {
inline constexpr std::string_view age = "age";
inline constexpr std::string_view sex = "sex";
inline constexpr std::string_view weight = "weight";
inline constexpr std::string_view height = "height";
inline constexpr std::string_view fat = "fat";
} // namespace requestKeys

// The keys of a result's JSON form, in its order: the service writes them, the client reads them.
namespace resultKeys {
inline constexpr const char* practices = "practices";
inline constexpr const char* zelvar = "zelvar";
inline constexpr const char* potential = "potential";
inline constexpr const char* addYears = "add_years";
inline constexpr const char* potAddYears = "pot_add_years";
inline constexpr const char* recommendations = "recommendations";
// Beside the six: what add_years is made of, under "base" and the recommendation keys.
inline constexpr const char* contributions = "contributions";
inline constexpr const char* base = "base";
} // namespace resultKeys

// The counts stands send, and the organiser's page over their sums.
inline constexpr std::string_view statsPath = "/api/stats";
inline constexpr std::string_view statsPagePath = "/stats";
inline constexpr std::string_view statsLoginPath = "/stats/login";
inline constexpr std::string_view statsLogoutPath = "/stats/logout";
inline constexpr std::string_view statsCsvPath = "/stats/csv";
inline constexpr std::string_view statsStylePath = "/stats/style.css";
// Each stand's health as JSON, for a monitoring tool.
inline constexpr std::string_view statsStandsPath = "/stats/stands";
// A stand's heartbeat: that it is up, its version, what it holds back and what is wrong with it.
inline constexpr std::string_view statsBeatPath = "/api/stats/beat";
namespace beatKeys {
inline constexpr const char* version = "version";
inline constexpr const char* held = "held";
inline constexpr const char* faults = "faults";
inline constexpr const char* restarts = "restarts";
} // namespace beatKeys
namespace statsKeys {
inline constexpr const char* batch = "batch";
inline constexpr const char* from = "from";
inline constexpr const char* to = "to";
inline constexpr const char* counts = "counts";
inline constexpr const char* duplicate = "duplicate";
} // namespace statsKeys

} // namespace zelvar::protocol
