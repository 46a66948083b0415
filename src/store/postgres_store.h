#pragma once

#include "sql_store.h"

#include <chrono>

namespace zelvar {

// Several instances of the service on one database: each batch's id is taken once across all of
// them (its key), a batch added in one round trip, the schema brought up to date under a lock.
// The password only ever comes from a password file (PGPASSFILE, passfile=, or the systemd
// credential "pgpass"), never in the address, where every user would see it in `ps`.
class PostgresStore : public SqlStore
{
public:
    // No statement waits longer for the database than this: a server that is frozen, not gone,
    // answers nothing and fires no statement timeout of its own.
    static constexpr std::chrono::milliseconds defaultDeadline{5000};

    // Throws StoreUnavailable, never with a password in its text.
    explicit PostgresStore(const std::string& address, std::chrono::milliseconds deadline = defaultDeadline);
};

// Why an address cannot be used (a password in it, or malformed), in Polish and without any
// password it held; nothing when it can.
[[nodiscard]] std::optional<std::string> postgresAddressProblem(const std::string& address);

} // namespace zelvar
