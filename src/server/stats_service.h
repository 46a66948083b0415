#pragma once

#include "http_service.h"
#include "password_line.h"
#include "routes.h"
#include "stats_page.h"
#include "store/stats_store.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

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
    static constexpr std::chrono::hours sessionLife{12};
    static constexpr int triesBeforePause = 5;
    static constexpr std::chrono::seconds pause{60};
    // A stand's clock may run a little ahead of the service's.
    static constexpr std::int64_t clockSlackSeconds = 300;
    static constexpr std::string_view cookieName = "zelvar_stats";

    StatsService(std::unique_ptr<StatsStore> store, std::optional<PasswordLine> password);

    [[nodiscard]] HttpReply handle(const HttpRequest& request) override;

private:
    using Clock = std::chrono::steady_clock;

    HttpReply takeBatch(const HttpRequest& request);
    HttpReply page(const HttpRequest& request, Route route);
    [[nodiscard]] static statsPage::Range rangeAsked(std::string_view query);
    HttpReply logIn(const HttpRequest& request);
    [[nodiscard]] bool signedIn(const HttpRequest& request);
    // A form posted from another site (a browser says where from in Origin) is refused.
    [[nodiscard]] static bool fromThisSite(const HttpRequest& request);

    std::unique_ptr<StatsStore> m_store;
    std::optional<PasswordLine> m_password;
    int m_wrongTries = 0;
    Clock::time_point m_pausedUntil{};
};

} // namespace zelvar
