#pragma once

#include "http_service.h"
#include "login_guard.h"
#include "password_line.h"
#include "routes.h"
#include "stats_page.h"
#include "store/stats_store.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace zelvar {

// The stands' counts and the organiser's page over them. POST /api/stats takes one batch from a
// stand that shows its token (Authorization: Bearer …); /stats, behind the organiser's password,
// shows the sums of a range of days as charts and tables, the stands side by side, and
// /stats/csv gives them as CSV. Every request here may
// wait on the store: the transport answers them on its worker thread, one at a time, so nothing
// here needs a lock. Sessions are kept in the store, so that every instance knows them.
class StatsService : public StoreRoutes
{
public:
    // How long a session lasts, in the store and in its cookie alike.
    static constexpr std::chrono::hours sessionLife{12};
    // A stand's clock may run a little ahead of the service's.
    static constexpr std::int64_t clockSlackSeconds = 300;
    static constexpr std::string_view cookieName = "zelvar_stats";

    // A stand beats every few minutes: one more often is refused.
    static constexpr std::int64_t beatGapSeconds = 60;

    StatsService(std::unique_ptr<StatsStore> store, std::optional<PasswordLine> password,
                 std::chrono::minutes silentAfter = std::chrono::minutes(15));

    [[nodiscard]] HttpReply handle(const HttpRequest& request) override;

private:
    HttpReply takeBatch(const HttpRequest& request);
    HttpReply takeBeat(const HttpRequest& request);
    // The stand whose token the request shows, or the 401 to answer; a revoked token's try is noted
    // for its stand's health.
    [[nodiscard]] std::variant<std::string, HttpReply> standOf(const HttpRequest& request);
    [[nodiscard]] std::string standsJson();
    HttpReply page(const HttpRequest& request, Route route);
    [[nodiscard]] static statsPage::Range rangeAsked(std::string_view query);
    HttpReply logIn(const HttpRequest& request);
    [[nodiscard]] bool signedIn(const HttpRequest& request);
    HttpReply logOut(const HttpRequest& request);
    // A form posted from another site (a browser says where from in Origin: its scheme, host and
    // port, all three compared with where this request came) is refused.
    [[nodiscard]] static bool fromThisSite(const HttpRequest& request);

    std::unique_ptr<StatsStore> m_store;
    std::optional<PasswordLine> m_password;
    LoginGuard m_guard;
    std::chrono::minutes m_silentAfter;
};

} // namespace zelvar
