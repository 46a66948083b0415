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

// Every version's statements, the first version's first.
inline constexpr std::array<std::span<const std::string_view>, 2> versions{version1, version2};

// A revoked stand keeps its row (its name, its counts) with a token hash no token has: SHA-256's
// are hexadecimal digits alone.
inline constexpr std::string_view revokedPrefix = "revoked:";
inline constexpr std::string_view standsQuery =
    "SELECT s.name, s.created, substr(s.token_hash, 1, 8) = 'revoked:', "
    "(SELECT MAX(b.received) FROM batches b WHERE b.stand = s.name) FROM stands s ORDER BY s.name";

inline constexpr std::string_view versionTable =
    "CREATE TABLE IF NOT EXISTS zelvar_schema (version INTEGER NOT NULL)";

} // namespace zelvar::schema
