#pragma once

#include <array>
#include <span>
#include <string_view>

namespace zelvar::schema {

// Each version's statements, in the SQL that SQLite and PostgreSQL both speak. A store at
// version N runs those of N+1 onwards and records the newest, all in one transaction.
inline constexpr std::array<std::string_view, 3> version1{
    "CREATE TABLE stands (name TEXT PRIMARY KEY, token_hash TEXT NOT NULL UNIQUE, created BIGINT NOT NULL)",
    "CREATE TABLE batches (stand TEXT NOT NULL, id TEXT NOT NULL, received BIGINT NOT NULL, "
    "PRIMARY KEY (stand, id))",
    "CREATE TABLE counts (stand TEXT NOT NULL, hour BIGINT NOT NULL, metric TEXT NOT NULL, key TEXT NOT "
    "NULL, "
    "value BIGINT NOT NULL, PRIMARY KEY (stand, hour, metric, key))",
};

// The organiser's sessions, in the database so that every instance behind the edge knows them:
// only the hash of each session's id, and when it ends.
inline constexpr std::array<std::string_view, 1> version2{
    "CREATE TABLE sessions (id_hash TEXT PRIMARY KEY, expires BIGINT NOT NULL)",
};

// The page's queries ask for a range of hours: an index for them, in the order they read it and
// holding all they read, so that a day is one stretch of the index whatever else the table holds. A batch's
// arrival kept only to its quarter of an hour. And each stand's ledger of what it may still add
// (stats::ledger): the quarter it was last written, the time its periods may still cover and the new batches
// it may still send, neither ever below zero.
inline constexpr std::array<std::string_view, 5> version3{
    "CREATE INDEX counts_by_hour ON counts (hour, stand, metric, key, value)",
    "UPDATE batches SET received = received - received % 900",
    "ALTER TABLE stands ADD COLUMN ledger_quarter BIGINT NOT NULL DEFAULT 0",
    "ALTER TABLE stands ADD COLUMN span_left BIGINT NOT NULL DEFAULT 0 CHECK (span_left >= 0)",
    "ALTER TABLE stands ADD COLUMN batches_left BIGINT NOT NULL DEFAULT 0 CHECK (batches_left >= 0)",
};

// Each stand's last heartbeat: when it came, the stand's version, what it held back, its faults and
// its supervisor's restarts; and when a revoked token of it was last refused. Nothing of a visitor.
inline constexpr std::array<std::string_view, 1> version4{
    "CREATE TABLE beats (stand TEXT PRIMARY KEY, beat BIGINT NOT NULL DEFAULT 0, version TEXT NOT NULL "
    "DEFAULT "
    "'', held BIGINT NOT NULL DEFAULT 0, faults TEXT NOT NULL DEFAULT '', restarts BIGINT NOT NULL DEFAULT "
    "0, "
    "refused BIGINT NOT NULL DEFAULT 0)",
};

// Every version's statements, the first version's first.
inline constexpr std::array<std::span<const std::string_view>, 4> versions{version1, version2, version3,
                                                                           version4};

// A revoked stand keeps its row (its name, its counts) and its old token's hash behind a prefix,
// which no token's hash has (SHA-256's are hexadecimal digits alone): the old token is refused,
// yet known as the stand's, so that the page can say that it still tries.
inline constexpr std::string_view revokedPrefix = "revoked:";
inline constexpr std::string_view standsQuery =
    "SELECT s.name, s.created, substr(s.token_hash, 1, 8) = 'revoked:', "
    "(SELECT MAX(b.received) FROM batches b WHERE b.stand = s.name), "
    "COALESCE(h.beat, 0), COALESCE(h.version, ''), COALESCE(h.held, 0), COALESCE(h.faults, ''), "
    "COALESCE(h.restarts, 0), COALESCE(h.refused, 0) "
    "FROM stands s LEFT JOIN beats h ON h.stand = s.name ORDER BY s.name";

inline constexpr std::string_view versionTable =
    "CREATE TABLE IF NOT EXISTS zelvar_schema (version INTEGER NOT NULL)";

} // namespace zelvar::schema
