/*
 * Chooses the store by the address's prefix; whatever is not a PostgreSQL address goes to SQLite.
 */
#ifdef ZELVAR_WITH_POSTGRES
#include "postgres_store.h"
#endif
#include "sqlite_store.h"
#include "stats_store.h"

namespace zelvar {

std::unique_ptr<StatsStore> openStatsStore(const std::string& where)
{
    if (where.starts_with("postgresql://") || where.starts_with("postgres://")) {
#ifdef ZELVAR_WITH_POSTGRES
        return std::make_unique<PostgresStore>(where);
#else
        // Without this throw, the address would be handed to SQLite instead.
        throw StoreUnavailable("PostgreSQL jest dostępny w usłudze na Linuksie; tu tylko plik SQLite");
#endif
    }
    return std::make_unique<SqliteStore>(where);
}

} // namespace zelvar
