# SQLite for Windows, where Debian has no build of it: Debian's own source package, its
# amalgamation (sqlite3.c) made by its own build on this machine (which needs tclsh), and that
# one file compiled by mingw-w64 into the program.
include(${CMAKE_CURRENT_LIST_DIR}/ZelvarDebianSource.cmake)
zelvar_debian_source(sqlite3 ZELVAR_SQLITE_SOURCE tool/mksqlite3c.tcl)
set(zelvar_sqlite_amalgamation ${CMAKE_BINARY_DIR}/sqlite3-amalgamation)
if(NOT EXISTS ${zelvar_sqlite_amalgamation}/sqlite3.c)
    file(MAKE_DIRECTORY ${zelvar_sqlite_amalgamation})
    # The amalgamation is made by programs of SQLite's own build that run here: they are compiled
    # for this machine, whatever compiler the environment names for the cross build.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env CC=cc CFLAGS= LDFLAGS= ${ZELVAR_SQLITE_SOURCE}/configure --disable-tcl
                    WORKING_DIRECTORY ${zelvar_sqlite_amalgamation} RESULT_VARIABLE configured OUTPUT_QUIET)
    if(configured EQUAL 0)
        execute_process(COMMAND make sqlite3.c WORKING_DIRECTORY ${zelvar_sqlite_amalgamation}
                        RESULT_VARIABLE made OUTPUT_QUIET)
    endif()
    if(NOT configured EQUAL 0 OR NOT made EQUAL 0)
        message(FATAL_ERROR "could not make SQLite's amalgamation from Debian's source (is tclsh installed?)")
    endif()
endif()
enable_language(C)
add_library(zelvar_sqlite3 STATIC ${zelvar_sqlite_amalgamation}/sqlite3.c)
target_include_directories(zelvar_sqlite3 SYSTEM PUBLIC ${zelvar_sqlite_amalgamation})
# As Debian builds it for its own library, less what a store of sums never needs.
target_compile_definitions(zelvar_sqlite3 PRIVATE SQLITE_THREADSAFE=1 SQLITE_OMIT_LOAD_EXTENSION SQLITE_DQS=0
    SQLITE_DEFAULT_FOREIGN_KEYS=1)
# Not our code: its warnings are upstream's, and never fail our build.
target_compile_options(zelvar_sqlite3 PRIVATE -w)
set_target_properties(zelvar_sqlite3 PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
add_library(SQLite::SQLite3 ALIAS zelvar_sqlite3)
