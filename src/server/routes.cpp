/*
 * Finds the entry for a request path by walking one fixed table, and hands it back by value with
 * its route, whether it needs the store and whether it may wait on the database.
 */
#include "routes.h"

#include "wire/protocol.h"

#include <array>

namespace zelvar {

namespace {

constexpr std::array<RouteEntry, 10> routes{{
    {protocol::servicePath, Route::compute, false, false},
    {protocol::healthPath, Route::health, false, false},
    {protocol::statsPath, Route::statsBatch, true, true},
    {protocol::statsBeatPath, Route::statsBeat, true, true},
    {protocol::statsPagePath, Route::statsPage, true, true},
    {protocol::statsLoginPath, Route::statsLogin, true, true},
    {protocol::statsLogoutPath, Route::statsLogout, true, true},
    {protocol::statsCsvPath, Route::statsCsv, true, true},
    // The stylesheet is the same for everyone, signed in or not, and never reads the store.
    {protocol::statsStylePath, Route::statsStyle, true, false},
    {protocol::statsStandsPath, Route::statsStands, true, true},
}};

} // namespace

// The match is exact: a trailing slash, or a query still attached to the path, gives nothing.
std::optional<RouteEntry> routeOf(std::string_view path)
{
    for (const RouteEntry& entry : routes) {
        if (entry.path == path)
            return entry;
    }
    return std::nullopt;
}

} // namespace zelvar
