#pragma once

#include "stats/batch.h"
#include "stats/beat.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelvar {

// The database is not there or failed: nothing was added, and the caller may try again. Thrown
// and caught by value, as exceptions are: copying is how it travels, and no one slices it.
class StoreUnavailable : public std::runtime_error // clazy:exclude=copyable-polymorphic
{
public:
    using std::runtime_error::runtime_error;
};

// A stand's name: what the organiser calls it, on the page and in the CSV. Valid UTF-8 of letters
// (any script), digits, spaces, '-' and '_', not starting with '-' or a space, nor ending with
// one: no control, format (bidi), or line-separating character.
inline constexpr std::size_t maxStandNameBytes = 40;
[[nodiscard]] bool isStandName(std::string_view name);

// One stored sum: a stand's count of one metric and key in one hour (its first second, UTC).
struct StoredCount
{
    std::string stand;
    std::int64_t hour = 0;
    std::string metric;
    std::string key;
    std::int64_t value = 0;
};

// A stand as the organiser manages it: whether its token is still taken, and when its last batch
// came (to its quarter of an hour; nothing when none has).
struct StandRecord
{
    std::string name;
    std::int64_t created = 0;
    bool revoked = false;
    std::optional<std::int64_t> lastBatch;
    // Its last heartbeat, if any came, and what it said.
    std::optional<std::int64_t> lastBeat;
    stats::Beat beat;
    // When its revoked token was last refused, if it was.
    std::optional<std::int64_t> refused;
};

// Where the stands' counts are added up: an SQLite file, or PostgreSQL for several instances of
// the service. Only sums are kept, per stand, hour, metric and key, and the ids of the batches
// taken, so that a batch sent twice counts once. The schema carries its version and is brought
// up to date when opened. Every value reaches the database as a bound parameter.
class StatsStore
{
public:
    enum class Added
    {
        added,
        duplicate,
        // More than the stand could have counted by now (StandLedger): nothing added, try later.
        overLimit,
    };

    virtual ~StatsStore() = default;
    StatsStore(const StatsStore&) = delete;
    StatsStore& operator=(const StatsStore&) = delete;

    // Adds a batch's counts to its hour, at once, or nothing when the batch was added before or
    // the stand is past its ledger. Throws StoreUnavailable.
    Added add(const std::string& stand, const stats::Batch& batch);
    virtual Added addAt(const std::string& stand, const stats::Batch& batch, std::int64_t now) = 0;
    // The stand whose token has this hash, if any.
    [[nodiscard]] virtual std::optional<std::string> standOfToken(const std::string& tokenHash) = 0;
    // A stand and its token's hash; false when the name is taken.
    virtual bool addStand(const std::string& name, const std::string& tokenHash) = 0;
    // Every stand, by name.
    [[nodiscard]] virtual std::vector<StandRecord> stands() = 0;
    // A stand's heartbeat, kept as its last; false, and nothing kept, when its last came less
    // than `gap` seconds before `now` (a stand beats every few minutes, not more often).
    virtual bool addBeat(const std::string& stand, const stats::Beat& beat, std::int64_t now,
                         std::int64_t gap) = 0;
    // The stand whose revoked token has this hash: its try is noted at `now`. Nothing for any other.
    virtual std::optional<std::string> refuseRevoked(const std::string& tokenHash, std::int64_t now) = 0;
    // The stand's token replaced by the one with this hash, or, with none, revoked: from now on
    // no token is its. False when there is no such stand.
    virtual bool setToken(const std::string& name, const std::optional<std::string>& tokenHash) = 0;
    // The sums of hours from `from` to before `to`, by hour, stand, metric and key, each handed
    // over as it is read (a day's CSV is written as they come, never held whole twice).
    virtual void eachCount(std::int64_t from, std::int64_t to,
                           const std::function<void(const StoredCount&)>& row) = 0;
    [[nodiscard]] std::vector<StoredCount> counts(std::int64_t from, std::int64_t to);
    // The same hours' sums added up in the database: each stand's over them all (hour 0), or each
    // hour's over every stand (or over `stand` alone, when given; stand empty).
    enum class SumsBy
    {
        stand,
        hour,
    };
    [[nodiscard]] virtual std::vector<StoredCount> sums(std::int64_t from, std::int64_t to, SumsBy by,
                                                        const std::string& stand = {}) = 0;
    // The same a piece at a time: at most `limit` sums (of one stand, unless `stand` is empty)
    // that come after `after` in that order (all from the start without it); how many there were.
    virtual std::size_t eachCountAfter(std::int64_t from, std::int64_t to, const std::string& stand,
                                       const std::optional<StoredCount>& after, std::size_t limit,
                                       const std::function<void(const StoredCount&)>& row) = 0;
    [[nodiscard]] virtual int schemaVersion() = 0;
    // The organiser's sessions, by the hash of their id; those ended by `now` are gone.
    virtual void addSession(const std::string& idHash, std::int64_t expires) = 0;
    [[nodiscard]] virtual bool hasSession(const std::string& idHash, std::int64_t now) = 0;
    virtual void removeSession(const std::string& idHash) = 0;

protected:
    StatsStore() = default;
};

// The schema's version this build brings a store to.
inline constexpr int statsSchemaVersion = 4;

// "postgresql://…" (or "postgres://…") for PostgreSQL, anything else an SQLite file's path.
// Throws StoreUnavailable when it cannot be opened. (In zelvar_store_any, which links libpq.)
[[nodiscard]] std::unique_ptr<StatsStore> openStatsStore(const std::string& where);

} // namespace zelvar
