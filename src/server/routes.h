#pragma once

#include <optional>
#include <string_view>

namespace zelvar {

// Every path either service answers, once: the computation service's own, and those of the
// stands' counts and the organiser's page, which need a store (the service has one only when
// started with --stats-db).
enum class Route
{
    compute,
    health,
    statsBatch,
    statsBeat,
    statsPage,
    statsLogin,
    statsLogout,
    statsCsv,
    statsStyle,
    statsStands,
};

struct RouteEntry
{
    std::string_view path;
    Route route;
    // Served by the stands' counts: without a store, not found.
    bool stats;
    // Answered on the transport's worker thread, as it may wait on the database.
    bool waitsOnStore;
};

[[nodiscard]] std::optional<RouteEntry> routeOf(std::string_view path);

} // namespace zelvar
