/*
 * Carries the store's statements to an SQLite file through SQLite's C interface. SqliteConnection
 * owns the database handle and does its work with two guards: Statement prepares, binds and
 * finalises, and Transaction rolls back unless it was committed. A broken constraint becomes an
 * outcome only in atomically; in the other calls it is thrown as StoreUnavailable, like the
 * database's other errors.
 */
#include "sqlite_store.h"

#include "private_file.h"

#include <sqlite3.h>

namespace zelvar {

namespace {

// One prepared statement, its values bound by position from 1, finalised when it goes.
class Statement
{
public:
    // Texts are bound without a copy, so the SqlStatement must outlive this object.
    Statement(sqlite3* db, const SqlStatement& statement) : m_db(db)
    {
        if (sqlite3_prepare_v2(db, statement.sql.data(), static_cast<int>(statement.sql.size()), &m_statement,
                               nullptr) != SQLITE_OK)
            throw StoreUnavailable(sqlite3_errmsg(db));
        int index = 1;
        for (const SqlValue& value : statement.values) {
            const int bound =
                std::holds_alternative<std::int64_t>(value)
                    ? sqlite3_bind_int64(m_statement, index, std::get<std::int64_t>(value))
                    : sqlite3_bind_text(m_statement, index, std::get<std::string>(value).data(),
                                        static_cast<int>(std::get<std::string>(value).size()), SQLITE_STATIC);
            if (bound != SQLITE_OK)
                throw StoreUnavailable(sqlite3_errmsg(m_db));
            ++index;
        }
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // A row to read (true) or the end (false); a constraint met is the outcome's, anything else
    // the database's failure.
    bool step(SqlOutcome* outcome = nullptr)
    {
        const int result = sqlite3_step(m_statement);
        if (result == SQLITE_ROW)
            return true;
        if (result == SQLITE_DONE)
            return false;
        // The extended code tells which constraint failed: a key already present is a duplicate, a
        // failed CHECK a refusal. Without an outcome to fill, both end in the exception below.
        const int precise = sqlite3_extended_errcode(m_db);
        if (outcome && (precise == SQLITE_CONSTRAINT_PRIMARYKEY || precise == SQLITE_CONSTRAINT_UNIQUE)) {
            *outcome = SqlOutcome::duplicate;
            return false;
        }
        if (outcome && precise == SQLITE_CONSTRAINT_CHECK) {
            *outcome = SqlOutcome::refused;
            return false;
        }
        throw StoreUnavailable(sqlite3_errmsg(m_db));
    }
    [[nodiscard]] std::string text(int column) const
    {
        // A null column becomes empty text. The text is fetched before its byte count, so that the
        // count is that of the UTF-8 form, and zeros inside the text are kept.
        const auto* value = sqlite3_column_text(m_statement, column);
        return value ? std::string(reinterpret_cast<const char*>(value),
                                   static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)))
                     : std::string();
    }
    [[nodiscard]] int columns() const { return sqlite3_column_count(m_statement); }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
};

void run(sqlite3* db, std::string_view sql)
{
    Statement(db, {sql}).step();
}

// BEGIN IMMEDIATE: another process writing the file waits (up to the busy timeout) rather than
// failing halfway.
class Transaction
{
public:
    explicit Transaction(sqlite3* db) : m_db(db) { run(db, "BEGIN IMMEDIATE"); }
    ~Transaction()
    {
        // Uses sqlite3_exec, whose error can be ignored, because run could throw out of a
        // destructor.
        if (!m_done)
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit()
    {
        run(m_db, "COMMIT");
        // Set only after COMMIT went through: if it throws, the destructor still rolls back.
        m_done = true;
    }

private:
    sqlite3* m_db;
    bool m_done = false;
};

class SqliteConnection : public SqlConnection
{
public:
    explicit SqliteConnection(const std::string& path)
    {
        // Made the owner's alone before SQLite opens it: its journals (-wal, -shm) take the
        // database's mode.
        std::string error;
        // An empty path or one such as ":memory:" names no file whose mode could be set.
        if (!path.empty() && path.front() != ':' && !makePrivate(path, &error))
            throw StoreUnavailable(error);
        if (sqlite3_open_v2(path.c_str(), &m_db,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                            nullptr) != SQLITE_OK) {
            // The message belongs to the handle, so it is copied before the close. A failed open
            // can still leave a handle that must be closed.
            const std::string why = m_db ? sqlite3_errmsg(m_db) : "out of memory";
            sqlite3_close(m_db);
            throw StoreUnavailable("nie można otworzyć " + path + ": " + why);
        }
        sqlite3_extended_result_codes(m_db, 1);
        sqlite3_busy_timeout(m_db, 2000);
        // The destructor does not run for a constructor that throws, so the handle is closed here.
        try {
            run(m_db, "PRAGMA journal_mode=WAL");
            run(m_db, "PRAGMA synchronous=NORMAL");
        } catch (...) {
            sqlite3_close(m_db);
            throw;
        }
    }
    ~SqliteConnection() override { sqlite3_close(m_db); }
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    SqlOutcome atomically(std::span<const SqlStatement> statements) override
    {
        Transaction transaction(m_db);
        for (const SqlStatement& statement : statements) {
            SqlOutcome outcome = SqlOutcome::done;
            Statement(m_db, statement).step(&outcome);
            // Returning without commit lets the transaction's destructor undo the statements
            // before this one.
            if (outcome != SqlOutcome::done)
                return outcome;
        }
        transaction.commit();
        return SqlOutcome::done;
    }
    std::int64_t change(const SqlStatement& statement) override
    {
        Statement(m_db, statement).step();
        // Counts rows only for INSERT, UPDATE and DELETE; after a CREATE TABLE it still holds an
        // earlier statement's number.
        return sqlite3_changes(m_db);
    }
    void query(const SqlStatement& statement, const std::function<void(SqlRow)>& row) override
    {
        Statement query(m_db, statement);
        // The same strings are filled again for each row, so the callback must copy what it keeps.
        std::vector<std::string> columns(static_cast<std::size_t>(query.columns()));
        while (query.step()) {
            for (std::size_t i = 0; i < columns.size(); ++i)
                columns[i] = query.text(static_cast<int>(i));
            row(columns);
        }
    }
    void exclusively(const std::function<void()>& work) override
    {
        // An exception from work rolls everything back. work may call change and query, but not
        // atomically or exclusively, since SQLite refuses a BEGIN inside a transaction.
        Transaction transaction(m_db);
        work();
        transaction.commit();
    }

private:
    sqlite3* m_db = nullptr;
};

} // namespace

SqliteStore::SqliteStore(const std::string& path) : SqlStore(std::make_unique<SqliteConnection>(path))
{}

} // namespace zelvar
