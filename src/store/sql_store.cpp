/*
 * Turns the store's operations into SQL with numbered parameters for an SqlConnection, which hands
 * back rows as text, a count of changed rows or an outcome. The constructor migrates the schema
 * first, since the other operations need its tables. A batch goes from add to addAt, which sends
 * its arrival, the ledger's spending and its sums as one atomic list. Reads come back row by row
 * through a callback, where numberOf makes integers of the digits and throws StoreUnavailable on
 * anything else.
 */
#include "sql_store.h"

#include "schema.h"
#include "stats/clock.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace zelvar {

namespace {

// The whole text must be one decimal number: "-42" gives -42, while "", "42x", "+42" and a value
// past 64 bits throw.
std::int64_t numberOf(const std::string& text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw StoreUnavailable("liczba w bazie nie jest liczbą: " + text.substr(0, 32));
    return value;
}

constexpr std::string_view takeBatch = "INSERT INTO batches (stand, id, received) VALUES (?1, ?2, ?3)";

// The stand's ledger filled for the quarters gone by since it was last written, then spent; a
// CHECK on each column refuses what would go below zero, and the whole batch with it.
constexpr std::string_view spendLedger =
    "UPDATE stands SET "
    "span_left = CASE WHEN span_left + (CASE WHEN ?2 > ledger_quarter THEN ?2 - ledger_quarter ELSE 0 END) "
    "* ?3 > ?4 THEN ?4 ELSE span_left + (CASE WHEN ?2 > ledger_quarter THEN ?2 - ledger_quarter ELSE 0 END) "
    "* ?3 END - ?5, "
    "batches_left = CASE WHEN batches_left + (CASE WHEN ?2 > ledger_quarter THEN ?2 - ledger_quarter ELSE 0 "
    "END) * ?6 > ?7 THEN ?7 ELSE batches_left + (CASE WHEN ?2 > ledger_quarter THEN ?2 - ledger_quarter ELSE "
    "0 END) * ?6 END - 1, "
    "ledger_quarter = CASE WHEN ?2 > ledger_quarter THEN ?2 ELSE ledger_quarter END "
    "WHERE name = ?1";

// One statement for all of a batch's sums: the stand (?1) and hour (?2), then each row's metric,
// key and value.
std::string addSums(std::size_t rows)
{
    // Needs at least one row: with none, VALUES would be followed straight by ON CONFLICT, which
    // is no SQL. addAt leaves the statement out then.
    std::string sql = "INSERT INTO counts (stand, hour, metric, key, value) VALUES ";
    for (std::size_t i = 0; i < rows; ++i) {
        // Row 0 takes ?3 to ?5, row 1 ?6 to ?8; addAt must append its values in this same order.
        const std::size_t first = 3 + 3 * i;
        sql += (i == 0 ? "(?1, ?2, ?" : ", (?1, ?2, ?") + std::to_string(first) + ", ?" +
               std::to_string(first + 1) + ", ?" + std::to_string(first + 2) + ')';
    }
    // A stored 7 and a new 5 become 12. PostgreSQL will not update one row twice in a statement,
    // so the rows must differ in metric or key.
    sql += " ON CONFLICT (stand, hour, metric, key) DO UPDATE SET value = counts.value + excluded.value";
    return sql;
}

} // namespace

std::vector<StoredCount> StatsStore::counts(std::int64_t from, std::int64_t to)
{
    std::vector<StoredCount> rows;
    eachCount(from, to, [&rows](const StoredCount& row) { rows.push_back(row); });
    return rows;
}

StatsStore::Added StatsStore::add(const std::string& stand, const stats::Batch& batch)
{
    return addAt(stand, batch, stats::secondsNow());
}

SqlStore::SqlStore(std::unique_ptr<SqlConnection> connection) : m_sql(std::move(connection))
{
    migrate();
}

// Stays 0 when the table holds no row, which migrate takes for a new database. The table itself
// must exist.
int SqlStore::schemaVersion()
{
    int version = 0;
    m_sql->query({"SELECT version FROM zelvar_schema"},
                 [&version](SqlRow row) { version = static_cast<int>(numberOf(row[0])); });
    return version;
}

void SqlStore::migrate()
{
    // The version is read inside the exclusive section, so of two programs starting together the
    // second sees the first one's steps and does not repeat them.
    m_sql->exclusively([this] {
        m_sql->change({schema::versionTable});
        const int version = schemaVersion();
        if (version > statsSchemaVersion)
            throw StoreUnavailable("baza ma nowszy schemat (" + std::to_string(version) +
                                   ") niż ten program");
        // The version counts the steps already applied, so version 2 goes on with versions[2]. A
        // negative one is raised to 0, since as an unsigned index it would be huge and end the
        // loop at once.
        for (auto step = static_cast<std::size_t>(std::max(version, 0)); step < schema::versions.size();
             ++step) {
            for (const std::string_view statement : schema::versions[step])
                m_sql->change({statement});
        }
        // Deleting before inserting keeps the table at one row. statsSchemaVersion and the list of
        // steps must grow together: a step beyond the recorded version would run again at each
        // opening.
        if (version < statsSchemaVersion) {
            m_sql->change({"DELETE FROM zelvar_schema"});
            m_sql->change(
                {"INSERT INTO zelvar_schema (version) VALUES (?1)", {std::int64_t{statsSchemaVersion}}});
        }
    });
}

StatsStore::Added SqlStore::addAt(const std::string& stand, const stats::Batch& batch, std::int64_t now)
{
    using namespace stats::ledger;
    // At 900 seconds a quarter, a now of 10000 is quarter 11, stored below as 9900. A ledger last
    // written in quarter 9 then gains two quarters, is cut to its maximum, and only after that
    // pays for the batch.
    const std::int64_t quarter = now / quarterSeconds;
    // The end is exclusive, so the last second decides: a to of 7200 falls in the hour from 3600,
    // 7201 in the one from 7200. A batch that crosses an hour is counted whole in its last one.
    const std::int64_t hour = (batch.to - 1) / 3600 * 3600;
    const std::vector<stats::CountRow> rows = stats::rowsOf(batch.counts);
    const std::string sums = addSums(rows.size());
    SqlStatement add{sums, {stand, hour}};
    for (const stats::CountRow& row : rows) {
        add.values.emplace_back(row.metric);
        add.values.emplace_back(row.key);
        add.values.emplace_back(row.value);
    }
    // The batch's arrival only to its quarter of an hour: a second would say when a visitor left.
    std::vector<SqlStatement> statements{{takeBatch, {stand, batch.id, quarter * quarterSeconds}},
                                         {spendLedger,
                                          {stand, quarter, quarterSeconds, maxSpanLeft, batch.to - batch.from,
                                           batchesPerQuarter, maxBatchesLeft}}};
    // A batch without counts still records its id and spends from the ledger.
    if (!rows.empty())
        statements.push_back(std::move(add));
    // The arrival stands first in the list, so a repeated batch is told as a duplicate even when
    // the ledger could not pay for it.
    switch (m_sql->atomically(statements)) {
    case SqlOutcome::done:
        return Added::added;
    case SqlOutcome::duplicate:
        return Added::duplicate;
    case SqlOutcome::refused:
        return Added::overLimit;
    }
    return Added::overLimit;
}

std::optional<std::string> SqlStore::standOfToken(const std::string& tokenHash)
{
    std::optional<std::string> stand;
    // Revoking puts 'revoked:' before the hash, so the plain hash no longer matches; the second
    // condition turns away the prefixed text as well. The literal and its length of 8 must agree
    // with schema::revokedPrefix.
    m_sql->query({"SELECT name FROM stands WHERE token_hash = ?1 AND substr(token_hash, 1, 8) <> 'revoked:'",
                  {tokenHash}},
                 [&stand](SqlRow row) { stand = row[0]; });
    return stand;
}

bool SqlStore::addStand(const std::string& name, const std::string& tokenHash)
{
    using namespace stats::ledger;
    const std::int64_t now = stats::secondsNow();
    // A conflict changes no row and gives false. The ledger starts at the present quarter; an
    // older one would be filled for time before the stand existed.
    return m_sql->change(
               {"INSERT INTO stands (name, token_hash, created, ledger_quarter, span_left, batches_left) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT DO NOTHING",
                {name, tokenHash, now, now / quarterSeconds, firstSpanLeft, maxBatchesLeft}}) == 1;
}

std::vector<StandRecord> SqlStore::stands()
{
    std::vector<StandRecord> stands;
    m_sql->query({schema::standsQuery}, [&stands](SqlRow row) {
        // A boolean comes as "1" from SQLite and as "t" in PostgreSQL's text form.
        StandRecord stand{row[0],       numberOf(row[1]), row[2] == "1" || row[2] == "t",
                          std::nullopt, std::nullopt,     {},
                          std::nullopt};
        if (!row[3].empty())
            stand.lastBatch = numberOf(row[3]);
        // refuseRevoked can make a row in beats that holds no beat, so zero stands for none and
        // the columns beside it stay unread. The query must still give a number here, as numberOf
        // throws on empty text.
        if (const std::int64_t beat = numberOf(row[4]); beat > 0) {
            stand.lastBeat = beat;
            stand.beat = {row[5], numberOf(row[6]), stats::faultsOf(row[7]), numberOf(row[8])};
        }
        if (const std::int64_t refused = numberOf(row[9]); refused > 0)
            stand.refused = refused;
        stands.push_back(std::move(stand));
    });
    return stands;
}

bool SqlStore::setToken(const std::string& name, const std::optional<std::string>& tokenHash)
{
    // A new hash also replaces a revoked one, which lets the stand in again. In both branches true
    // means that the stand exists, even when revoking changed nothing.
    if (tokenHash)
        return m_sql->change({"UPDATE stands SET token_hash = ?2 WHERE name = ?1", {name, *tokenHash}}) == 1;
    // Revoked once is revoked: a second time keeps the hash as it is.
    return m_sql->change({"UPDATE stands SET token_hash = CASE WHEN substr(token_hash, 1, 8) = 'revoked:' "
                          "THEN token_hash ELSE ?2 || token_hash END WHERE name = ?1",
                          {name, std::string(schema::revokedPrefix)}}) == 1;
}

// True when the beat was stored. With a gap of 60 and a stored beat at 1000, a call at 1059
// compares 1000 <= 999 and is dropped; one at 1060 is taken. The refused column is left as it was.
bool SqlStore::addBeat(const std::string& stand, const stats::Beat& beat, std::int64_t now, std::int64_t gap)
{
    // One statement, so that instances beside each other cannot both take a beat within the gap.
    return m_sql->change(
               {"INSERT INTO beats (stand, beat, version, held, faults, restarts) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT (stand) DO UPDATE SET beat = excluded.beat, "
                "version = excluded.version, held = excluded.held, faults = excluded.faults, "
                "restarts = excluded.restarts WHERE beats.beat <= ?7",
                {stand, now, beat.version, beat.held, stats::faultList(beat.faults), beat.restarts,
                 now - gap}}) == 1;
}

// Looks for the hash behind the prefix that setToken adds on revoking, so a live or unknown token
// finds nothing and writes nothing. A beat already stored is kept.
std::optional<std::string> SqlStore::refuseRevoked(const std::string& tokenHash, std::int64_t now)
{
    std::optional<std::string> stand;
    m_sql->query({"SELECT name FROM stands WHERE token_hash = ?1 || ?2",
                  {std::string(schema::revokedPrefix), tokenHash}},
                 [&stand](SqlRow row) { stand = row[0]; });
    if (stand) {
        m_sql->change({"INSERT INTO beats (stand, refused) VALUES (?1, ?2) ON CONFLICT (stand) DO UPDATE SET "
                       "refused = excluded.refused",
                       {*stand, now}});
    }
    return stand;
}

void SqlStore::eachCount(std::int64_t from, std::int64_t to,
                         const std::function<void(const StoredCount&)>& row)
{
    // One object serves the whole range, so the callback must copy what it wants to keep.
    StoredCount count;
    m_sql->query({"SELECT stand, hour, metric, key, value FROM counts WHERE hour >= ?1 AND hour < ?2 "
                  "ORDER BY hour, stand, metric, key",
                  {from, to}},
                 [&count, &row](SqlRow columns) {
                     count.stand = columns[0];
                     count.hour = numberOf(columns[1]);
                     count.metric = columns[2];
                     count.key = columns[3];
                     count.value = numberOf(columns[4]);
                     row(count);
                 });
}

// The column not grouped by is filled with 0 or '', so that both forms give the same five columns.
// By stand, the stand argument has no effect; by hour, an empty one sums over every stand. The
// order of the rows is not promised.
std::vector<StoredCount> SqlStore::sums(std::int64_t from, std::int64_t to, SumsBy by,
                                        const std::string& stand)
{
    // Summed where the rows are: a range of days at a hundred stands is some 150,000 rows, a few
    // thousand sums. Both read the hours through counts_by_hour.
    SqlStatement statement{
        by == SumsBy::stand
            ? "SELECT stand, 0, metric, key, SUM(value) FROM counts WHERE hour >= ?1 AND hour < ?2 "
              "GROUP BY stand, metric, key"
        : stand.empty()
            ? "SELECT '', hour, metric, key, SUM(value) FROM counts WHERE hour >= ?1 AND hour < ?2 "
              "GROUP BY hour, metric, key"
            : "SELECT '', hour, metric, key, SUM(value) FROM counts WHERE hour >= ?1 AND hour < ?2 "
              "AND stand = ?3 GROUP BY hour, metric, key",
        {from, to}};
    // Bound only when the text has a ?3: SQLite rejects a value for a parameter the statement
    // lacks.
    if (by == SumsBy::hour && !stand.empty())
        statement.values.emplace_back(stand);
    std::vector<StoredCount> rows;
    m_sql->query(statement, [&rows](SqlRow columns) {
        rows.push_back({columns[0], numberOf(columns[1]), columns[2], columns[3], numberOf(columns[4])});
    });
    return rows;
}

// Reads a long range in pieces: the caller passes the last row of one piece as after for the next,
// and a result below limit means the range is finished. The cursor's columns must keep the order
// of ORDER BY, or rows would be skipped or repeated.
std::size_t SqlStore::eachCountAfter(std::int64_t from, std::int64_t to, const std::string& stand,
                                     const std::optional<StoredCount>& after, std::size_t limit,
                                     const std::function<void(const StoredCount&)>& row)
{
    // Before everything of the range when there is no row yet.
    const StoredCount start = after.value_or(StoredCount{{}, from - 1, {}, {}, 0});
    // Without a cursor and with a from of 7200, the start is hour 7199 with empty texts, which
    // sorts before each row of hour 7200.
    StoredCount count;
    std::size_t read = 0;
    // The index's range begins at the cursor, so that each piece reads only its own rows: the
    // range's own start is a filter only (SQLite takes no index for "+hour").
    m_sql->query({"SELECT stand, hour, metric, key, value FROM counts "
                  "WHERE (hour, stand, metric, key) > (?4, ?5, ?6, ?7) AND +hour >= ?1 AND hour < ?2 "
                  "AND (?3 = '' OR stand = ?3) "
                  "ORDER BY hour, stand, metric, key LIMIT ?8",
                  {from, to, stand, start.hour, start.stand, start.metric, start.key,
                   static_cast<std::int64_t>(limit)}},
                 [&count, &row, &read](SqlRow columns) {
                     count.stand = columns[0];
                     count.hour = numberOf(columns[1]);
                     count.metric = columns[2];
                     count.key = columns[3];
                     count.value = numberOf(columns[4]);
                     ++read;
                     row(count);
                 });
    return read;
}

void SqlStore::addSession(const std::string& idHash, std::int64_t expires)
{
    // An id already present makes the outcome a duplicate, which throws below and undoes the
    // clearing of expired sessions too.
    const std::array<SqlStatement, 2> statements{
        SqlStatement{"DELETE FROM sessions WHERE expires < ?1", {stats::secondsNow()}},
        SqlStatement{"INSERT INTO sessions (id_hash, expires) VALUES (?1, ?2)", {idHash, expires}}};
    if (m_sql->atomically(statements) != SqlOutcome::done)
        throw StoreUnavailable("sesja już istnieje");
}

bool SqlStore::hasSession(const std::string& idHash, std::int64_t now)
{
    bool found = false;
    // A session is over in the very second it expires, though addSession deletes it only once that
    // second has passed.
    m_sql->query({"SELECT 1 FROM sessions WHERE id_hash = ?1 AND expires > ?2", {idHash, now}},
                 [&found](SqlRow) { found = true; });
    return found;
}

void SqlStore::removeSession(const std::string& idHash)
{
    m_sql->change({"DELETE FROM sessions WHERE id_hash = ?1", {idHash}});
}

} // namespace zelvar
