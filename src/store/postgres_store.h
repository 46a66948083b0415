#pragma once

#include "stats_store.h"

struct pg_conn;

namespace zelvar {

// Several instances of the service on one database: each batch's id is taken once across all of
// them (its key), each sum added in one statement, the schema brought up to date under a lock.
class PostgresStore : public StatsStore
{
public:
    // Throws StoreUnavailable.
    explicit PostgresStore(const std::string& address);
    ~PostgresStore() override;

    Added add(const std::string& stand, const stats::Batch& batch) override;
    [[nodiscard]] std::optional<std::string> standOfToken(const std::string& tokenHash) override;
    bool addStand(const std::string& name, const std::string& tokenHash) override;
    [[nodiscard]] std::vector<StandRecord> stands() override;
    bool setToken(const std::string& name, const std::optional<std::string>& tokenHash) override;
    [[nodiscard]] std::vector<StoredCount> counts(std::int64_t from, std::int64_t to) override;
    [[nodiscard]] int schemaVersion() override;
    void addSession(const std::string& idHash, std::int64_t expires) override;
    [[nodiscard]] bool hasSession(const std::string& idHash, std::int64_t now) override;
    void removeSession(const std::string& idHash) override;

private:
    // Connected, again if the database went away and is back.
    pg_conn* connection();
    void migrate();

    std::string m_address;
    pg_conn* m_db = nullptr;
};

} // namespace zelvar
