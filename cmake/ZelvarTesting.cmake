# zelvar_add_test(<name> SOURCES <files...> LIBRARIES <targets...> [TIMEOUT <s>] [COST <s>])
# Builds one QtTest executable and registers it with CTest, always on the offscreen
# platform so that the suite runs without a display. COST, roughly its seconds, lets a
# parallel run on a fresh checkout start the long tests first instead of last.
function(zelvar_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT;COST" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBRARIES})
    # GCC 12 at -O3 takes some string building in tests for an overlapping memcpy, a false
    # positive inside libstdc++ (GCC bug 105651); silenced in tests, for that compiler only.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${name} PRIVATE -Wno-restrict)
    endif()
    add_test(NAME ${name} COMMAND ${name})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;LANG=C.UTF-8")
    if(ARG_COST)
        set_tests_properties(${name} PROPERTIES COST ${ARG_COST})
    endif()
endfunction()
