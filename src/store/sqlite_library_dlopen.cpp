// On Linux the store does not link SQLite: the few functions it calls are defined here and
// forward to the system's library, opened the first time a store is opened. A desktop window,
// which never keeps counts, and a stand until its first frame is out, load no SQLite at all.
// (On Windows SQLite is compiled into the program.) A function the store starts to call needs its
// forwarder here: the link names any that is missing.
#include <dlfcn.h>
#include <sqlite3.h>

namespace {

void* library()
{
    // Debian's libsqlite3-0: the soname, not the development link, which only -dev installs.
    // Never closed: open databases live as long as the process may.
    static void* const handle = dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_LOCAL);
    return handle;
}

// The library's own function of this name, looked up once; null without the library.
template <auto Ours> auto real(const char* name)
{
    static const auto function = [name] {
        void* const handle = library();
        return reinterpret_cast<decltype(Ours)>(handle ? dlsym(handle, name) : nullptr);
    }();
    return function;
}

} // namespace

// The forwarders, each under its library's name: without the library, opening fails as a file
// that cannot be opened would, and nothing else can be reached without an open database.
#define ZELVAR_FORWARD(name, ...) real<&name>(#name)(__VA_ARGS__)

extern "C" {

int sqlite3_open_v2(const char* filename, sqlite3** db, int flags, const char* vfs)
{
    if (!real<&sqlite3_open_v2>("sqlite3_open_v2")) {
        *db = nullptr;
        return SQLITE_CANTOPEN;
    }
    return ZELVAR_FORWARD(sqlite3_open_v2, filename, db, flags, vfs);
}

int sqlite3_close(sqlite3* db)
{
    return db ? ZELVAR_FORWARD(sqlite3_close, db) : SQLITE_OK;
}

const char* sqlite3_errmsg(sqlite3* db)
{
    return db ? ZELVAR_FORWARD(sqlite3_errmsg, db) : "libsqlite3.so.0 could not be loaded";
}

int sqlite3_exec(sqlite3* db, const char* sql, int (*callback)(void*, int, char**, char**), void* argument,
                 char** error)
{
    return ZELVAR_FORWARD(sqlite3_exec, db, sql, callback, argument, error);
}

int sqlite3_extended_errcode(sqlite3* db)
{
    return db ? ZELVAR_FORWARD(sqlite3_extended_errcode, db) : SQLITE_CANTOPEN;
}

int sqlite3_extended_result_codes(sqlite3* db, int on)
{
    return ZELVAR_FORWARD(sqlite3_extended_result_codes, db, on);
}

int sqlite3_changes(sqlite3* db)
{
    return ZELVAR_FORWARD(sqlite3_changes, db);
}

int sqlite3_busy_timeout(sqlite3* db, int ms)
{
    return ZELVAR_FORWARD(sqlite3_busy_timeout, db, ms);
}

int sqlite3_prepare_v2(sqlite3* db, const char* sql, int bytes, sqlite3_stmt** statement, const char** tail)
{
    return ZELVAR_FORWARD(sqlite3_prepare_v2, db, sql, bytes, statement, tail);
}

int sqlite3_bind_int64(sqlite3_stmt* statement, int index, sqlite3_int64 value)
{
    return ZELVAR_FORWARD(sqlite3_bind_int64, statement, index, value);
}

int sqlite3_bind_text(sqlite3_stmt* statement, int index, const char* text, int bytes,
                      void (*destructor)(void*))
{
    return ZELVAR_FORWARD(sqlite3_bind_text, statement, index, text, bytes, destructor);
}

int sqlite3_clear_bindings(sqlite3_stmt* statement)
{
    return ZELVAR_FORWARD(sqlite3_clear_bindings, statement);
}

int sqlite3_step(sqlite3_stmt* statement)
{
    return ZELVAR_FORWARD(sqlite3_step, statement);
}

sqlite3_int64 sqlite3_column_int64(sqlite3_stmt* statement, int column)
{
    return ZELVAR_FORWARD(sqlite3_column_int64, statement, column);
}

const unsigned char* sqlite3_column_text(sqlite3_stmt* statement, int column)
{
    return ZELVAR_FORWARD(sqlite3_column_text, statement, column);
}

int sqlite3_column_count(sqlite3_stmt* statement)
{
    return ZELVAR_FORWARD(sqlite3_column_count, statement);
}

int sqlite3_column_bytes(sqlite3_stmt* statement, int column)
{
    return ZELVAR_FORWARD(sqlite3_column_bytes, statement, column);
}

int sqlite3_finalize(sqlite3_stmt* statement)
{
    return statement ? ZELVAR_FORWARD(sqlite3_finalize, statement) : SQLITE_OK;
}

int sqlite3_reset(sqlite3_stmt* statement)
{
    return ZELVAR_FORWARD(sqlite3_reset, statement);
}

} // extern "C"
