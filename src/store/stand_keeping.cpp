/*
 * Keeps a stand's tally across restarts in one SQLite table, kept. The held counts, each waiting
 * batch and today's counts are each a part: a run of rows under one number that repeat the part's
 * kind and times. write replaces the whole table in one transaction, numbering the parts afresh.
 * read gathers the rows back by number and passes each finished part to take, which drops a part
 * that does not hold together and leaves the others.
 */
#include "stand_keeping.h"

#include "stats/batch.h"
#include "stats_store.h"

#include <algorithm>
#include <filesystem>
#include <sqlite3.h>
#include <string_view>

namespace zelvar {

namespace {

// These words are stored in the file: take ignores a kind it does not know, so after a renaming
// the parts written before would be dropped.
constexpr std::string_view held = "held";
constexpr std::string_view waiting = "waiting";
constexpr std::string_view today = "today";

// More rows than a full queue of sound batches could have is not the stand's own file.
constexpr std::int64_t maxRows = (stats::Tally::maxWaiting + 2) * 256;

// Reads the handle's latest error, so it must be called before anything else is done with that
// handle.
[[noreturn]] void fail(sqlite3* db, const std::string& what)
{
    throw StoreUnavailable(what + ": " + sqlite3_errmsg(db));
}

void run(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(db, "plik liczników stoiska");
}

// A prepared statement, finalised when it goes.
struct Statement
{
    Statement(sqlite3* db, std::string_view sql) : db(db)
    {
        if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) !=
            SQLITE_OK)
            fail(db, "plik liczników stoiska");
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    [[nodiscard]] std::string text(int column) const
    {
        const auto* value = sqlite3_column_text(statement, column);
        return value ? std::string(reinterpret_cast<const char*>(value),
                                   static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                     : std::string();
    }

    sqlite3* db;
    sqlite3_stmt* statement = nullptr;
};

bool isBatchId(const std::string& id)
{
    return id.size() >= stats::minIdLength && id.size() <= stats::maxIdLength &&
           std::all_of(id.begin(), id.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == '-'; });
}

// One part as it was read: whether it is sound decides whether it is taken.
struct Part
{
    std::string kind;
    std::string id;
    // For today's counts this is the day, not a time in seconds to start from; to has a meaning
    // only for a waiting batch.
    std::int64_t from = 0;
    std::int64_t to = 0;
    stats::Counts counts;
    bool sound = true;
};

void take(stats::TallyState& state, const Part& part)
{
    // A part is taken whole or not at all, and dropping one is no error. A waiting batch must also
    // have a well-formed id, a from before its to and at least minFinished finished; today's
    // counts are taken whatever their day.
    if (!part.sound || part.counts.inconsistency())
        return;
    if (part.kind == held && part.from > 0) {
        state.heldFrom = part.from;
        state.held = part.counts;
    } else if (part.kind == waiting && isBatchId(part.id) && part.from > 0 && part.from < part.to &&
               part.counts.finished >= stats::minFinished) {
        state.waiting.push_back({part.id, part.from, part.to, part.counts});
    } else if (part.kind == today) {
        state.today = part.counts;
        state.todayDay = part.from;
    }
}

} // namespace

StandKeeping::StandKeeping(const std::string& path)
{
    if (sqlite3_open_v2(path.c_str(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                        nullptr) != SQLITE_OK) {
        const std::string why = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        m_db = nullptr;
        throw StoreUnavailable("nie można otworzyć " + path + ": " + why);
    }
    try {
        // Its owner's alone, before the journal files are made: they take the file's mode.
        std::error_code ignored;
        std::filesystem::permissions(
            path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ignored);
        // Set before the first statement, so that the journal change below already waits for
        // another user of the file.
        sqlite3_busy_timeout(m_db, 2000);
        run(m_db, "PRAGMA journal_mode=WAL");
        // A power cut right after a visitor left keeps them.
        run(m_db, "PRAGMA synchronous=FULL");
        run(m_db, "CREATE TABLE IF NOT EXISTS kept (part INTEGER NOT NULL, kind TEXT NOT NULL, "
                  "batch TEXT NOT NULL, from_s INTEGER NOT NULL, to_s INTEGER NOT NULL, "
                  "metric TEXT NOT NULL, key TEXT NOT NULL, value INTEGER NOT NULL)");
    } catch (...) {
        sqlite3_close(m_db);
        throw;
    }
}

StandKeeping::~StandKeeping()
{
    sqlite3_close(m_db);
}

stats::TallyState StandKeeping::read()
{
    stats::TallyState state;
    Statement select(m_db, "SELECT part, kind, batch, from_s, to_s, metric, key, value FROM kept "
                           "ORDER BY part LIMIT ?1");
    sqlite3_bind_int64(select.statement, 1, maxRows);
    std::optional<std::int64_t> partNumber;
    Part part;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(select.statement)) == SQLITE_ROW) {
        const std::int64_t number = sqlite3_column_int64(select.statement, 0);
        // An empty optional differs from every number, so the first row always opens a part. With
        // parts 1, 1, 2, the third row hands over part 1 and opens part 2.
        if (number != partNumber) {
            if (partNumber)
                take(state, part);
            partNumber = number;
            part = {.kind = select.text(1),
                    .id = select.text(2),
                    .from = sqlite3_column_int64(select.statement, 3),
                    .to = sqlite3_column_int64(select.statement, 4),
                    .counts = {},
                    .sound = true};
        }
        // One value out of range, or a row that addRow refuses, spoils its whole part; reading
        // goes on so that later parts are still found.
        const std::int64_t value = sqlite3_column_int64(select.statement, 7);
        if (value < 0 || value > stats::maxCount ||
            !stats::addRow(part.counts, select.text(5), select.text(6), value))
            part.sound = false;
    }
    // The loop also ends on an error, which must not pass for the end of the table.
    if (result != SQLITE_DONE)
        fail(m_db, "plik liczników stoiska");
    // The last part has no row after it to hand it over. An empty table has no part at all and
    // gives a fresh state.
    if (partNumber)
        take(state, part);
    return state;
}

void StandKeeping::write(const stats::TallyState& state)
{
    // Outside the try: when BEGIN itself fails, there is nothing to roll back.
    run(m_db, "BEGIN IMMEDIATE");
    try {
        run(m_db, "DELETE FROM kept");
        // Declared inside the try, so that on an exception it is finalised before the ROLLBACK in
        // the handler.
        Statement insert(m_db, "INSERT INTO kept (part, kind, batch, from_s, to_s, metric, key, value) "
                               "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
        std::int64_t number = 0;
        const auto add = [&](std::string_view kind, const std::string& id, std::int64_t from, std::int64_t to,
                             const stats::Counts& counts) {
            ++number;
            // A part exists only through its rows, so counts that give none leave nothing in the
            // file.
            for (const stats::CountRow& row : stats::rowsOf(counts)) {
                sqlite3_stmt* const s = insert.statement;
                sqlite3_bind_int64(s, 1, number);
                sqlite3_bind_text(s, 2, kind.data(), static_cast<int>(kind.size()), SQLITE_STATIC);
                sqlite3_bind_text(s, 3, id.data(), static_cast<int>(id.size()), SQLITE_STATIC);
                sqlite3_bind_int64(s, 4, from);
                sqlite3_bind_int64(s, 5, to);
                sqlite3_bind_text(s, 6, row.metric.data(), static_cast<int>(row.metric.size()),
                                  SQLITE_STATIC);
                sqlite3_bind_text(s, 7, row.key.data(), static_cast<int>(row.key.size()), SQLITE_STATIC);
                sqlite3_bind_int64(s, 8, row.value);
                if (sqlite3_step(s) != SQLITE_DONE)
                    fail(m_db, "plik liczników stoiska");
                // A statement must be reset before it can be bound again. The texts are bound
                // without a copy, and row lives until the next turn, where all eight values are
                // replaced before the next step.
                sqlite3_reset(s);
            }
        };
        // Held counts without a start are not written, as take would refuse them. Their end is
        // stored as 0, which take does not look at.
        if (state.heldFrom && !state.held.empty())
            add(held, {}, *state.heldFrom, 0, state.held);
        // Rising part numbers keep the queue's order, since read sorts by them.
        for (const stats::Batch& batch : state.waiting)
            add(waiting, batch.id, batch.from, batch.to, batch.counts);
        if (!state.today.empty())
            add(today, {}, state.todayDay, 0, state.today);
        run(m_db, "COMMIT");
    } catch (...) {
        // Its result is ignored, so that the first error is the one the caller sees.
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace zelvar
