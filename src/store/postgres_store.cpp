#include "postgres_store.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <libpq-fe.h>
#include <memory>
#include <poll.h>
#include <thread>
#include <vector>

namespace zelvar {

namespace {

using Clock = std::chrono::steady_clock;

struct ResultDeleter
{
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// Any number taken by the advisory lock that serialises migrations of this schema.
constexpr std::string_view migrationLock = "SELECT pg_advisory_xact_lock(7305202601)";
constexpr unsigned int int8Type = 20;

// After the database failed to answer, the next statements fail at once for this long rather than
// each waiting its whole deadline behind the one before.
constexpr std::chrono::seconds restAfterFailure{5};

// The store's ?n as PostgreSQL's $n: the statements hold no '?' of their own.
std::string dollars(std::string_view sql)
{
    std::string text(sql);
    for (char& c : text) {
        if (c == '?')
            c = '$';
    }
    return text;
}

// A statement's values as PostgreSQL's text parameters, integers declared as such.
struct Parameters
{
    explicit Parameters(const std::vector<SqlValue>& values)
    {
        texts.reserve(values.size());
        for (const SqlValue& value : values) {
            const bool number = std::holds_alternative<std::int64_t>(value);
            texts.push_back(number ? std::to_string(std::get<std::int64_t>(value))
                                   : std::get<std::string>(value));
            types.push_back(number ? int8Type : 0);
        }
        for (const std::string& text : texts)
            pointers.push_back(text.c_str());
    }
    std::vector<std::string> texts;
    std::vector<unsigned int> types;
    std::vector<const char*> pointers;
};

// A cancel the frozen server will see once it thaws, sent from a thread of its own: PQcancel
// itself waits for the server. One at a time, so that a server frozen for long costs one thread.
void cancelInBackground(pg_conn* db)
{
    static std::atomic<bool> underWay = false;
    PGcancel* cancel = PQgetCancel(db);
    if (!cancel)
        return;
    if (underWay.exchange(true)) {
        PQfreeCancel(cancel);
        return;
    }
    std::thread([cancel] {
        std::array<char, 256> ignored{};
        (void)PQcancel(cancel, ignored.data(), static_cast<int>(ignored.size()));
        PQfreeCancel(cancel);
        underWay = false;
    }).detach();
}

class PostgresConnection : public SqlConnection
{
public:
    PostgresConnection(std::string address, std::chrono::milliseconds deadline)
        : m_address(std::move(address)), m_deadline(deadline)
    {
        if (const auto problem = postgresAddressProblem(m_address))
            throw StoreUnavailable(*problem);
        // Under systemd, the password file comes as the unit's credential (LoadCredential=pgpass:…).
        if (!std::getenv("PGPASSFILE") && m_address.find("passfile=") == std::string::npos) {
            if (const char* credentials = std::getenv("CREDENTIALS_DIRECTORY")) {
                const std::string file = std::string(credentials) + "/pgpass";
                std::error_code error;
                if (std::filesystem::exists(file, error))
                    m_passfile = file;
            }
        }
        connection();
    }
    ~PostgresConnection() override { PQfinish(m_db); }
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    SqlOutcome atomically(std::span<const SqlStatement> statements) override
    {
        pg_conn* db = connection();
        const Clock::time_point deadline = Clock::now() + m_deadline;
        // One round trip: the statements and a sync go at once, and everything up to the sync is
        // one transaction of the server's, undone whole at its first failure.
        if (PQenterPipelineMode(db) != 1)
            fail(db);
        for (const SqlStatement& statement : statements)
            send(db, statement);
        if (PQpipelineSync(db) != 1)
            fail(db);
        flush(db, deadline);
        SqlOutcome outcome = SqlOutcome::done;
        bool failed = false;
        std::string why;
        for (;;) {
            Result result = next(db, deadline);
            if (!result)
                continue; // the end of one statement's results
            const ExecStatusType status = PQresultStatus(result.get());
            if (status == PGRES_PIPELINE_SYNC)
                break;
            if (status == PGRES_FATAL_ERROR && !failed) {
                failed = true;
                const char* state = PQresultErrorField(result.get(), PG_DIAG_SQLSTATE);
                const std::string_view code = state ? state : "";
                outcome = code == "23505"   ? SqlOutcome::duplicate
                          : code == "23514" ? SqlOutcome::refused
                                            : SqlOutcome::done;
                why = PQresultErrorMessage(result.get());
            }
        }
        // Nothing is left to read once the sync has come.
        if (PQexitPipelineMode(db) != 1)
            fail(db);
        if (failed && outcome == SqlOutcome::done)
            throw StoreUnavailable(why);
        return outcome;
    }

    std::int64_t change(const SqlStatement& statement) override
    {
        pg_conn* db = connection();
        const Clock::time_point deadline = Clock::now() + m_deadline;
        send(db, statement);
        flush(db, deadline);
        std::int64_t changed = 0;
        std::string why;
        while (Result result = next(db, deadline)) {
            const ExecStatusType status = PQresultStatus(result.get());
            if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
                why = PQresultErrorMessage(result.get());
            else
                changed = std::atoll(PQcmdTuples(result.get()));
        }
        if (!why.empty())
            throw StoreUnavailable(why);
        return changed;
    }

    void query(const SqlStatement& statement, const std::function<void(SqlRow)>& row) override
    {
        pg_conn* db = connection();
        const Clock::time_point deadline = Clock::now() + m_deadline;
        send(db, statement);
        // Row by row, so that a day's rows are never all held at once.
        (void)PQsetSingleRowMode(db);
        flush(db, deadline);
        std::vector<std::string> columns;
        std::string why;
        while (Result result = next(db, deadline)) {
            const ExecStatusType status = PQresultStatus(result.get());
            if (status == PGRES_SINGLE_TUPLE || status == PGRES_TUPLES_OK) {
                columns.resize(static_cast<std::size_t>(PQnfields(result.get())));
                for (int i = 0; i < PQntuples(result.get()); ++i) {
                    for (std::size_t c = 0; c < columns.size(); ++c)
                        columns[c].assign(
                            PQgetvalue(result.get(), i, static_cast<int>(c)),
                            static_cast<std::size_t>(PQgetlength(result.get(), i, static_cast<int>(c))));
                    if (why.empty())
                        row(columns);
                }
            } else {
                why = PQresultErrorMessage(result.get());
            }
        }
        if (!why.empty())
            throw StoreUnavailable(why);
    }

    void exclusively(const std::function<void()>& work) override
    {
        change({"BEGIN"});
        try {
            change({migrationLock});
            work();
            change({"COMMIT"});
        } catch (...) {
            try {
                if (m_db)
                    change({"ROLLBACK"});
            } catch (const StoreUnavailable&) {
            }
            throw;
        }
    }

private:
    // Connected, again if the database went away and is back.
    pg_conn* connection()
    {
        if (m_db && PQstatus(m_db) == CONNECTION_OK && PQtransactionStatus(m_db) != PQTRANS_ACTIVE)
            return m_db;
        PQfinish(m_db);
        m_db = nullptr;
        if (Clock::now() < m_restingUntil)
            throw StoreUnavailable("PostgreSQL nie odpowiadał przed chwilą; spróbuj później");
        // A database that does not answer makes a stand wait a few seconds, not the system's
        // minutes; the server's own limit on a statement stays as a second guard.
        std::vector<const char*> keys{"dbname", "connect_timeout", "tcp_user_timeout", "application_name",
                                      "options"};
        const std::string userTimeout = std::to_string(m_deadline.count());
        std::vector<const char*> values{m_address.c_str(), "3", userTimeout.c_str(), "zelvar-server",
                                        "-c statement_timeout=5000 -c client_min_messages=warning"};
        if (!m_passfile.empty()) {
            keys.push_back("passfile");
            values.push_back(m_passfile.c_str());
        }
        keys.push_back(nullptr);
        values.push_back(nullptr);
        const Clock::time_point began = Clock::now();
        m_db = PQconnectdbParams(keys.data(), values.data(), 1);
        if (!m_db || PQstatus(m_db) != CONNECTION_OK || PQsetnonblocking(m_db, 1) != 0) {
            const std::string why = m_db ? PQerrorMessage(m_db) : "out of memory";
            PQfinish(m_db);
            m_db = nullptr;
            // A database that refuses at once is asked again at once; one that kept the
            // connection waiting is given a rest.
            if (Clock::now() - began > std::chrono::seconds(1))
                m_restingUntil = Clock::now() + restAfterFailure;
            throw StoreUnavailable("nie można połączyć się z PostgreSQL: " + why);
        }
        return m_db;
    }

    void send(pg_conn* db, const SqlStatement& statement)
    {
        const Parameters parameters(statement.values);
        if (PQsendQueryParams(db, dollars(statement.sql).c_str(),
                              static_cast<int>(parameters.pointers.size()), parameters.types.data(),
                              parameters.pointers.data(), nullptr, nullptr, 0) != 1)
            fail(db);
    }

    // Everything sent, within the deadline.
    void flush(pg_conn* db, Clock::time_point deadline)
    {
        for (;;) {
            const int flushed = PQflush(db);
            if (flushed == 0)
                return;
            if (flushed < 0)
                fail(db);
            const short ready = wait(db, POLLOUT | POLLIN, deadline);
            if ((ready & POLLIN) && PQconsumeInput(db) != 1)
                fail(db);
        }
    }

    // The next result (nothing at the end of a statement's), within the deadline.
    Result next(pg_conn* db, Clock::time_point deadline)
    {
        while (PQisBusy(db)) {
            (void)wait(db, POLLIN, deadline);
            if (PQconsumeInput(db) != 1)
                fail(db);
        }
        return Result(PQgetResult(db));
    }

    // The events the socket is ready for; past the deadline, the statement is cancelled and the
    // connection dropped.
    short wait(pg_conn* db, short events, Clock::time_point deadline)
    {
        pollfd socket{PQsocket(db), events, 0};
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            const int ready = left.count() > 0 ? ::poll(&socket, 1, static_cast<int>(left.count()) + 1) : 0;
            if (ready > 0)
                return socket.revents;
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready == 0 && Clock::now() < deadline)
                continue;
            cancelInBackground(db);
            drop();
            throw StoreUnavailable("PostgreSQL nie odpowiedział w ciągu " +
                                   std::to_string(m_deadline.count()) + " ms");
        }
    }

    [[noreturn]] void fail(pg_conn* db)
    {
        const std::string why = PQerrorMessage(db);
        PQfinish(m_db);
        m_db = nullptr;
        throw StoreUnavailable(why);
    }

    void drop()
    {
        PQfinish(m_db);
        m_db = nullptr;
        m_restingUntil = Clock::now() + restAfterFailure;
    }

    std::string m_address;
    std::chrono::milliseconds m_deadline;
    std::string m_passfile;
    pg_conn* m_db = nullptr;
    Clock::time_point m_restingUntil{};
};

} // namespace

std::optional<std::string> postgresAddressProblem(const std::string& address)
{
    // postgresql://[user[:password]@]host…: a colon before the '@' of the authority is a password.
    const std::size_t scheme = address.find("://");
    const std::size_t authorityStart = scheme == std::string::npos ? 0 : scheme + 3;
    const std::size_t authorityEnd = address.find_first_of("/?", authorityStart);
    const std::string_view authority = std::string_view(address).substr(
        authorityStart,
        authorityEnd == std::string::npos ? std::string::npos : authorityEnd - authorityStart);
    const std::size_t at = authority.rfind('@');
    if ((at != std::string_view::npos && authority.substr(0, at).find(':') != std::string_view::npos) ||
        address.find("password=") != std::string::npos)
        return "adres PostgreSQL zawiera hasło, widoczne dla każdego w ps: podaj je w pliku haseł "
               "(PGPASSFILE, "
               "passfile= albo poświadczenie systemd pgpass)";
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(address.c_str(), &error);
    if (!options) {
        std::string why = error ? error : "brak pamięci";
        PQfreemem(error);
        while (!why.empty() && why.back() == '\n')
            why.pop_back();
        return "nieprawidłowy adres PostgreSQL: " + why;
    }
    PQconninfoFree(options);
    return std::nullopt;
}

PostgresStore::PostgresStore(const std::string& address, std::chrono::milliseconds deadline)
    : SqlStore(std::make_unique<PostgresConnection>(address, deadline))
{}

} // namespace zelvar
