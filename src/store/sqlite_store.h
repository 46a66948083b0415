#pragma once

#include "stats_store.h"

struct sqlite3;

namespace zelvar {

class SqliteStore : public StatsStore
{
public:
    // Throws StoreUnavailable.
    explicit SqliteStore(const std::string& path);
    ~SqliteStore() override;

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
    void migrate();

    sqlite3* m_db = nullptr;
};

} // namespace zelvar
