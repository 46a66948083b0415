# A parallel run gives each test that keeps a processor busy one of the machine's processors;
# a test that spends its time waiting on real timers and peers (WAITS) takes none, so it runs
# beside them instead of holding a processor idle. ctest reads the pool from the build.
cmake_host_system_information(RESULT zelvar_processors QUERY NUMBER_OF_LOGICAL_CORES)
file(WRITE ${CMAKE_BINARY_DIR}/test-resources.json
    "{\"version\": {\"major\": 1, \"minor\": 0},\n"
    " \"local\": [{\"processors\": [{\"id\": \"0\", \"slots\": ${zelvar_processors}}]}]}\n")
set(CTEST_RESOURCE_SPEC_FILE ${CMAKE_BINARY_DIR}/test-resources.json)

# zelvar_register_test(<name> COMMAND <command...> [WAITS] [TIMEOUT <s>] [COST <s>]
#                      [ENVIRONMENT <VAR=value...>])
# Registers a test on the offscreen platform, so that the suite runs without a display. COST,
# roughly its seconds, lets a parallel run on a fresh checkout start the long tests first.
function(zelvar_register_test name)
    cmake_parse_arguments(ARG "WAITS" "TIMEOUT;COST" "COMMAND;ENVIRONMENT" ${ARGN})
    add_test(NAME ${name} COMMAND ${ARG_COMMAND})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    if(ZELVAR_SANITIZE)
        # The sanitizers run a test two to three times slower: the longest (the stand's speech,
        # a minute on a busy machine) outran two minutes in `make sanitize`.
        math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * 3")
    endif()
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;${ARG_ENVIRONMENT}")
    if(ARG_COST)
        set_tests_properties(${name} PROPERTIES COST ${ARG_COST})
    endif()
    if(NOT ARG_WAITS)
        set_tests_properties(${name} PROPERTIES RESOURCE_GROUPS "processors:1")
    endif()
endfunction()

# zelvar_add_test(<name> SOURCES <files...> LIBRARIES <targets...> [WAITS] [TIMEOUT <s>] [COST <s>]
#                 [ENVIRONMENT <VAR=value...>])
# Builds one QtTest executable and registers it.
function(zelvar_add_test name)
    cmake_parse_arguments(ARG "WAITS" "TIMEOUT;COST" "SOURCES;LIBRARIES;ENVIRONMENT" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBRARIES})
    # GCC 12 at -O3 takes some string building in tests for an overlapping memcpy, a false
    # positive inside libstdc++ (GCC bug 105651); silenced in tests, for that compiler only.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${name} PRIVATE -Wno-restrict)
    endif()
    set(waits)
    if(ARG_WAITS)
        set(waits WAITS)
    endif()
    zelvar_register_test(${name} COMMAND ${name} ${waits} TIMEOUT "${ARG_TIMEOUT}" COST "${ARG_COST}"
        ENVIRONMENT ${ARG_ENVIRONMENT})
endfunction()
