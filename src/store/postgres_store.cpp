#include "postgres_store.h"

#include "schema.h"
#include "stats/clock.h"

#include <algorithm>
#include <array>
#include <libpq-fe.h>
#include <memory>
#include <vector>

namespace zelvar {

namespace {

struct ResultDeleter
{
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// Runs a statement with its values as parameters (never in its text).
Result exec(pg_conn* db, const char* sql, const std::vector<std::string>& values = {})
{
    std::vector<const char*> pointers;
    pointers.reserve(values.size());
    for (const std::string& value : values)
        pointers.push_back(value.c_str());
    Result result(PQexecParams(db, sql, static_cast<int>(values.size()), nullptr, pointers.data(), nullptr,
                               nullptr, 0));
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw StoreUnavailable(PQerrorMessage(db));
    return result;
}

// Rolled back unless committed.
class Transaction
{
public:
    explicit Transaction(pg_conn* db) : m_db(db) { exec(db, "BEGIN"); }
    ~Transaction()
    {
        if (!m_done)
            PQclear(PQexec(m_db, "ROLLBACK"));
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit()
    {
        exec(m_db, "COMMIT");
        m_done = true;
    }

private:
    pg_conn* m_db;
    bool m_done = false;
};

// Any number taken by the advisory lock that serialises migrations of this schema.
constexpr const char* migrationLock = "SELECT pg_advisory_xact_lock(7305202601)";

} // namespace

PostgresStore::PostgresStore(const std::string& address) : m_address(address)
{
    connection();
    migrate();
}

PostgresStore::~PostgresStore()
{
    PQfinish(m_db);
}

pg_conn* PostgresStore::connection()
{
    if (m_db && PQstatus(m_db) == CONNECTION_OK)
        return m_db;
    PQfinish(m_db);
    // A database that does not answer makes a stand wait a few seconds, not the system's minutes;
    // no statement runs longer than five.
    const std::array<const char*, 4> keys{"dbname", "connect_timeout", "options", nullptr};
    const std::array<const char*, 4> values{
        m_address.c_str(), "3", "-c statement_timeout=5000 -c client_min_messages=warning", nullptr};
    m_db = PQconnectdbParams(keys.data(), values.data(), 1);
    if (!m_db || PQstatus(m_db) != CONNECTION_OK) {
        const std::string why = m_db ? PQerrorMessage(m_db) : "out of memory";
        PQfinish(m_db);
        m_db = nullptr;
        throw StoreUnavailable("nie można połączyć się z PostgreSQL: " + why);
    }
    return m_db;
}

int PostgresStore::schemaVersion()
{
    const Result result = exec(connection(), "SELECT version FROM zelvar_schema");
    return PQntuples(result.get()) > 0 ? std::stoi(PQgetvalue(result.get(), 0, 0)) : 0;
}

void PostgresStore::migrate()
{
    pg_conn* db = connection();
    Transaction transaction(db);
    exec(db, migrationLock);
    exec(db, std::string(schema::versionTable).c_str());
    const int version = schemaVersion();
    if (version > statsSchemaVersion)
        throw StoreUnavailable("baza ma nowszy schemat (" + std::to_string(version) + ") niż ten program");
    for (auto step = static_cast<std::size_t>(std::max(version, 0)); step < schema::versions.size(); ++step) {
        for (const std::string_view statement : schema::versions[step])
            exec(db, std::string(statement).c_str());
    }
    if (version < statsSchemaVersion) {
        exec(db, "DELETE FROM zelvar_schema");
        exec(db, "INSERT INTO zelvar_schema (version) VALUES ($1)", {std::to_string(statsSchemaVersion)});
    }
    transaction.commit();
}

StatsStore::Added PostgresStore::add(const std::string& stand, const stats::Batch& batch)
{
    pg_conn* db = connection();
    Transaction transaction(db);
    const Result taken =
        exec(db, "INSERT INTO batches (stand, id, received) VALUES ($1, $2, $3) ON CONFLICT DO NOTHING",
             {stand, batch.id, std::to_string(stats::secondsNow())});
    if (std::string_view(PQcmdTuples(taken.get())) != "1")
        return Added::duplicate;
    const std::string hour = std::to_string((batch.to - 1) / 3600 * 3600);
    for (const stats::CountRow& row : stats::rowsOf(batch.counts)) {
        exec(db,
             "INSERT INTO counts (stand, hour, metric, key, value) VALUES ($1, $2, $3, $4, $5) "
             "ON CONFLICT (stand, hour, metric, key) DO UPDATE SET value = counts.value + excluded.value",
             {stand, hour, row.metric, row.key, std::to_string(row.value)});
    }
    transaction.commit();
    return Added::added;
}

std::optional<std::string> PostgresStore::standOfToken(const std::string& tokenHash)
{
    const Result result =
        exec(connection(),
             "SELECT name FROM stands WHERE token_hash = $1 AND substr(token_hash, 1, 8) <> 'revoked:'",
             {tokenHash});
    return PQntuples(result.get()) > 0 ? std::optional<std::string>(PQgetvalue(result.get(), 0, 0))
                                       : std::nullopt;
}

bool PostgresStore::addStand(const std::string& name, const std::string& tokenHash)
{
    const Result result =
        exec(connection(),
             "INSERT INTO stands (name, token_hash, created) VALUES ($1, $2, $3) ON CONFLICT DO NOTHING",
             {name, tokenHash, std::to_string(stats::secondsNow())});
    return std::string_view(PQcmdTuples(result.get())) == "1";
}

std::vector<StandRecord> PostgresStore::stands()
{
    const Result result = exec(connection(), schema::standsQuery.data());
    std::vector<StandRecord> stands;
    for (int i = 0; i < PQntuples(result.get()); ++i) {
        StandRecord stand{PQgetvalue(result.get(), i, 0), std::stoll(PQgetvalue(result.get(), i, 1)),
                          std::string_view(PQgetvalue(result.get(), i, 2)) == "t", std::nullopt};
        if (!PQgetisnull(result.get(), i, 3))
            stand.lastBatch = std::stoll(PQgetvalue(result.get(), i, 3));
        stands.push_back(std::move(stand));
    }
    return stands;
}

bool PostgresStore::setToken(const std::string& name, const std::optional<std::string>& tokenHash)
{
    const Result result = exec(connection(), "UPDATE stands SET token_hash = $2 WHERE name = $1",
                               {name, tokenHash ? *tokenHash : std::string(schema::revokedPrefix) + name});
    return std::string_view(PQcmdTuples(result.get())) == "1";
}

std::vector<StoredCount> PostgresStore::counts(std::int64_t from, std::int64_t to)
{
    const Result result =
        exec(connection(),
             "SELECT stand, hour, metric, key, value FROM counts WHERE hour >= $1 AND hour < $2 "
             "ORDER BY stand, hour, metric, key",
             {std::to_string(from), std::to_string(to)});
    std::vector<StoredCount> rows;
    for (int i = 0; i < PQntuples(result.get()); ++i) {
        rows.push_back({PQgetvalue(result.get(), i, 0), std::stoll(PQgetvalue(result.get(), i, 1)),
                        PQgetvalue(result.get(), i, 2), PQgetvalue(result.get(), i, 3),
                        std::stoll(PQgetvalue(result.get(), i, 4))});
    }
    return rows;
}

void PostgresStore::addSession(const std::string& idHash, std::int64_t expires)
{
    pg_conn* db = connection();
    exec(db, "DELETE FROM sessions WHERE expires < $1", {std::to_string(stats::secondsNow())});
    exec(db, "INSERT INTO sessions (id_hash, expires) VALUES ($1, $2)", {idHash, std::to_string(expires)});
}

bool PostgresStore::hasSession(const std::string& idHash, std::int64_t now)
{
    const Result result = exec(connection(), "SELECT 1 FROM sessions WHERE id_hash = $1 AND expires > $2",
                               {idHash, std::to_string(now)});
    return PQntuples(result.get()) > 0;
}

void PostgresStore::removeSession(const std::string& idHash)
{
    exec(connection(), "DELETE FROM sessions WHERE id_hash = $1", {idHash});
}

} // namespace zelvar
