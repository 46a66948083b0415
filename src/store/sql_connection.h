#pragma once

#include "stats_store.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zelvar {

// A value bound to a statement's parameter: never part of its text.
using SqlValue = std::variant<std::int64_t, std::string>;

// One statement in the SQL that SQLite and PostgreSQL both speak, its parameters written ?1, ?2, …
// (PostgreSQL's $1, $2, … are the same with another sign), and their values.
struct SqlStatement
{
    std::string_view sql;
    std::vector<SqlValue> values = {};
};

// How a group of statements run together ended.
enum class SqlOutcome
{
    done,
    // A primary or unique key already taken: nothing of the group is kept.
    duplicate,
    // A CHECK constraint refused a value: nothing of the group is kept.
    refused,
};

// A row's columns as text, as both databases can give them.
using SqlRow = std::span<const std::string>;

// What differs between the two databases, and only that: how statements reach them. Every
// statement and every decision is the store's (SqlStore), in one text for both. Each call throws
// StoreUnavailable when the database is away, failed, or did not answer within its deadline.
class SqlConnection
{
public:
    SqlConnection() = default;
    virtual ~SqlConnection() = default;
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    // The statements in order, in one transaction: all of them kept or none.
    virtual SqlOutcome atomically(std::span<const SqlStatement> statements) = 0;
    // One statement on its own; the rows it changed.
    virtual std::int64_t change(const SqlStatement& statement) = 0;
    // One query's rows, each handed over as it is read.
    virtual void query(const SqlStatement& statement, const std::function<void(SqlRow)>& row) = 0;
    // `work` in one transaction that no other connection to the same database runs at the same time
    // (bringing the schema up to date).
    virtual void exclusively(const std::function<void()>& work) = 0;
};

} // namespace zelvar
