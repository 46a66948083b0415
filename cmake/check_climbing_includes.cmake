# cmake -DROOT=<source tree> -DSTAMP=<file> -P check_climbing_includes.cmake
# Fails when a file of the tree includes with a path that climbs ("../wire/protocol.h"): the
# compiler would find it beside the including file, past the layers' own include folders.
file(GLOB_RECURSE files ${ROOT}/src/*.cpp ${ROOT}/src/*.h ${ROOT}/tests/*.cpp ${ROOT}/tests/*.h
     ${ROOT}/tools/*.cpp ${ROOT}/tools/*.h ${ROOT}/bench/*.cpp ${ROOT}/bench/*.h ${ROOT}/fuzz/*.cpp)
set(climbing)
foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\.[/\\\\]")
    foreach(line IN LISTS lines)
        file(RELATIVE_PATH shown ${ROOT} ${file})
        list(APPEND climbing "${shown}: ${line}")
    endforeach()
endforeach()
if(climbing)
    list(JOIN climbing "\n  " listed)
    message(FATAL_ERROR "includes that climb out of their folder (include a layer's header as "
                        "\"<folder>/<header>.h\" instead):\n  ${listed}")
endif()
file(TOUCH ${STAMP})
