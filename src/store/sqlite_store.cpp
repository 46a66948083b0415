#include "sqlite_store.h"

#include "schema.h"
#include "stats/clock.h"

#include <algorithm>
#include <sqlite3.h>

namespace zelvar {

namespace {

// One prepared statement, its values bound by position from 1, finalised when it goes.
class Statement
{
public:
    Statement(sqlite3* db, std::string_view sql) : m_db(db)
    {
        if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_statement, nullptr) !=
            SQLITE_OK)
            throw StoreUnavailable(sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, std::string_view text)
    {
        check(sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()),
                                SQLITE_TRANSIENT));
        return *this;
    }
    Statement& bind(int index, std::int64_t value)
    {
        check(sqlite3_bind_int64(m_statement, index, value));
        return *this;
    }
    // A row to read (true) or the end (false).
    bool step()
    {
        const int result = sqlite3_step(m_statement);
        if (result == SQLITE_ROW)
            return true;
        if (result != SQLITE_DONE)
            throw StoreUnavailable(sqlite3_errmsg(m_db));
        return false;
    }
    void reset()
    {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
    [[nodiscard]] std::string text(int column) const
    {
        const auto* value = sqlite3_column_text(m_statement, column);
        return value ? std::string(reinterpret_cast<const char*>(value),
                                   static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)))
                     : std::string();
    }
    [[nodiscard]] std::int64_t number(int column) const { return sqlite3_column_int64(m_statement, column); }
    [[nodiscard]] bool isNull(int column) const
    {
        return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
    }

private:
    void check(int result) const
    {
        if (result != SQLITE_OK)
            throw StoreUnavailable(sqlite3_errmsg(m_db));
    }

    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
};

void run(sqlite3* db, std::string_view sql)
{
    Statement(db, sql).step();
}

// BEGIN IMMEDIATE: another process writing the file waits (up to the busy timeout) rather than
// failing halfway.
class Transaction
{
public:
    explicit Transaction(sqlite3* db) : m_db(db) { run(db, "BEGIN IMMEDIATE"); }
    ~Transaction()
    {
        if (!m_done)
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit()
    {
        run(m_db, "COMMIT");
        m_done = true;
    }

private:
    sqlite3* m_db;
    bool m_done = false;
};

} // namespace

SqliteStore::SqliteStore(const std::string& path)
{
    if (sqlite3_open_v2(path.c_str(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                        nullptr) != SQLITE_OK) {
        const std::string why = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        m_db = nullptr;
        throw StoreUnavailable("nie można otworzyć " + path + ": " + why);
    }
    sqlite3_busy_timeout(m_db, 2000);
    try {
        run(m_db, "PRAGMA journal_mode=WAL");
        run(m_db, "PRAGMA synchronous=NORMAL");
        migrate();
    } catch (...) {
        sqlite3_close(m_db);
        m_db = nullptr;
        throw;
    }
}

SqliteStore::~SqliteStore()
{
    sqlite3_close(m_db);
}

int SqliteStore::schemaVersion()
{
    Statement query(m_db, "SELECT version FROM zelvar_schema");
    return query.step() ? static_cast<int>(query.number(0)) : 0;
}

void SqliteStore::migrate()
{
    Transaction transaction(m_db);
    run(m_db, schema::versionTable);
    const int version = schemaVersion();
    if (version > statsSchemaVersion)
        throw StoreUnavailable("baza ma nowszy schemat (" + std::to_string(version) + ") niż ten program");
    for (auto step = static_cast<std::size_t>(std::max(version, 0)); step < schema::versions.size(); ++step) {
        for (const std::string_view statement : schema::versions[step])
            run(m_db, statement);
    }
    if (version < statsSchemaVersion) {
        run(m_db, "DELETE FROM zelvar_schema");
        Statement(m_db, "INSERT INTO zelvar_schema (version) VALUES (?1)")
            .bind(1, std::int64_t{statsSchemaVersion})
            .step();
    }
    transaction.commit();
}

StatsStore::Added SqliteStore::add(const std::string& stand, const stats::Batch& batch)
{
    Transaction transaction(m_db);
    Statement taken(m_db,
                    "INSERT INTO batches (stand, id, received) VALUES (?1, ?2, ?3) ON CONFLICT DO NOTHING");
    taken.bind(1, stand).bind(2, batch.id).bind(3, stats::secondsNow()).step();
    if (sqlite3_changes(m_db) == 0)
        return Added::duplicate;
    const std::int64_t hour = (batch.to - 1) / 3600 * 3600;
    Statement sum(
        m_db, "INSERT INTO counts (stand, hour, metric, key, value) VALUES (?1, ?2, ?3, ?4, ?5) "
              "ON CONFLICT (stand, hour, metric, key) DO UPDATE SET value = counts.value + excluded.value");
    for (const stats::CountRow& row : stats::rowsOf(batch.counts)) {
        sum.bind(1, stand).bind(2, hour).bind(3, row.metric).bind(4, row.key).bind(5, row.value).step();
        sum.reset();
    }
    transaction.commit();
    return Added::added;
}

std::optional<std::string> SqliteStore::standOfToken(const std::string& tokenHash)
{
    Statement query(
        m_db, "SELECT name FROM stands WHERE token_hash = ?1 AND substr(token_hash, 1, 8) <> 'revoked:'");
    query.bind(1, tokenHash);
    return query.step() ? std::optional(query.text(0)) : std::nullopt;
}

bool SqliteStore::addStand(const std::string& name, const std::string& tokenHash)
{
    Statement insert(
        m_db, "INSERT INTO stands (name, token_hash, created) VALUES (?1, ?2, ?3) ON CONFLICT DO NOTHING");
    insert.bind(1, name).bind(2, tokenHash).bind(3, stats::secondsNow()).step();
    return sqlite3_changes(m_db) == 1;
}

std::vector<StandRecord> SqliteStore::stands()
{
    Statement query(m_db, schema::standsQuery);
    std::vector<StandRecord> stands;
    while (query.step()) {
        StandRecord stand{query.text(0), query.number(1), query.number(2) != 0, std::nullopt};
        if (!query.isNull(3))
            stand.lastBatch = query.number(3);
        stands.push_back(std::move(stand));
    }
    return stands;
}

bool SqliteStore::setToken(const std::string& name, const std::optional<std::string>& tokenHash)
{
    Statement(m_db, "UPDATE stands SET token_hash = ?2 WHERE name = ?1")
        .bind(1, name)
        .bind(2, tokenHash ? *tokenHash : std::string(schema::revokedPrefix) + name)
        .step();
    return sqlite3_changes(m_db) == 1;
}

std::vector<StoredCount> SqliteStore::counts(std::int64_t from, std::int64_t to)
{
    Statement query(m_db, "SELECT stand, hour, metric, key, value FROM counts WHERE hour >= ?1 AND hour < ?2 "
                          "ORDER BY stand, hour, metric, key");
    query.bind(1, from).bind(2, to);
    std::vector<StoredCount> rows;
    while (query.step())
        rows.push_back({query.text(0), query.number(1), query.text(2), query.text(3), query.number(4)});
    return rows;
}

void SqliteStore::addSession(const std::string& idHash, std::int64_t expires)
{
    Statement(m_db, "DELETE FROM sessions WHERE expires < ?1").bind(1, stats::secondsNow()).step();
    Statement(m_db, "INSERT INTO sessions (id_hash, expires) VALUES (?1, ?2)")
        .bind(1, idHash)
        .bind(2, expires)
        .step();
}

bool SqliteStore::hasSession(const std::string& idHash, std::int64_t now)
{
    Statement query(m_db, "SELECT 1 FROM sessions WHERE id_hash = ?1 AND expires > ?2");
    query.bind(1, idHash).bind(2, now);
    return query.step();
}

void SqliteStore::removeSession(const std::string& idHash)
{
    Statement(m_db, "DELETE FROM sessions WHERE id_hash = ?1").bind(1, idHash).step();
}

} // namespace zelvar
