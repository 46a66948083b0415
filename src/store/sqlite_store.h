#pragma once

#include "sql_store.h"

namespace zelvar {

// The counts in an SQLite file (the stand's own, or the service's), readable by its owner alone.
class SqliteStore : public SqlStore
{
public:
    // Throws StoreUnavailable.
    explicit SqliteStore(const std::string& path);
};

} // namespace zelvar
