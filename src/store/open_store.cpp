#include "postgres_store.h"
#include "sqlite_store.h"
#include "stats_store.h"

namespace zelvar {

std::unique_ptr<StatsStore> openStatsStore(const std::string& where)
{
    if (where.starts_with("postgresql://") || where.starts_with("postgres://")) {
        return std::make_unique<PostgresStore>(where);
    }
    return std::make_unique<SqliteStore>(where);
}

} // namespace zelvar
