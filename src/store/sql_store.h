/*
 * Implements the statistics store over one SqlConnection, which a subclass picks and hands to the
 * protected constructor. The schema is migrated before that constructor returns, so the other
 * methods can count on its tables. Methods that return bool tell whether a row was changed or
 * found, while a database that fails is reported by an exception.
 */
#pragma once

#include "sql_connection.h"
#include "stats_store.h"

#include <memory>

namespace zelvar {

// The store over either database: every statement, the migrations and every decision here, in one
// SQL text; the connection only carries them (SQLite's file, or PostgreSQL's socket).
class SqlStore : public StatsStore
{
public:
    Added addAt(const std::string& stand, const stats::Batch& batch, std::int64_t now) override;
    [[nodiscard]] std::optional<std::string> standOfToken(const std::string& tokenHash) override;
    bool addStand(const std::string& name, const std::string& tokenHash) override;
    [[nodiscard]] std::vector<StandRecord> stands() override;
    bool setToken(const std::string& name, const std::optional<std::string>& tokenHash) override;
    bool addBeat(const std::string& stand, const stats::Beat& beat, std::int64_t now,
                 std::int64_t gap) override;
    std::optional<std::string> refuseRevoked(const std::string& tokenHash, std::int64_t now) override;
    void eachCount(std::int64_t from, std::int64_t to,
                   const std::function<void(const StoredCount&)>& row) override;
    [[nodiscard]] std::vector<StoredCount> sums(std::int64_t from, std::int64_t to, SumsBy by,
                                                const std::string& stand) override;
    // Returns how many rows were passed on. The row given as after is itself left out, so the last
    // row of one piece starts the next without a repeat.
    std::size_t eachCountAfter(std::int64_t from, std::int64_t to, const std::string& stand,
                               const std::optional<StoredCount>& after, std::size_t limit,
                               const std::function<void(const StoredCount&)>& row) override;
    [[nodiscard]] int schemaVersion() override;
    void addSession(const std::string& idHash, std::int64_t expires) override;
    [[nodiscard]] bool hasSession(const std::string& idHash, std::int64_t now) override;
    void removeSession(const std::string& idHash) override;

protected:
    // Brings the schema up to date. Throws StoreUnavailable.
    explicit SqlStore(std::unique_ptr<SqlConnection> connection);

private:
    void migrate();

    // Owned here, and must not be null: the constructor's migration uses it at once.
    std::unique_ptr<SqlConnection> m_sql;
};

} // namespace zelvar
