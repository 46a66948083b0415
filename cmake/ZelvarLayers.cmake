# Each library's headers are reached as "<its folder>/<header>.h" through a folder of the build
# that holds a link to that one folder alone. A library thus sees its own headers and those of
# the libraries it links, and no others: an include that points up the layers, or sideways into
# a library not linked, fails to compile instead of quietly working.
# An include that climbs ("../wire/protocol.h") would be found beside the including file, past
# the layer folders: every build checks the tree for one first, and fails on it.
file(GLOB_RECURSE zelvar_checked_sources CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/tests/*.cpp
     ${CMAKE_SOURCE_DIR}/tests/*.h ${CMAKE_SOURCE_DIR}/tools/*.cpp ${CMAKE_SOURCE_DIR}/tools/*.h
     ${CMAKE_SOURCE_DIR}/bench/*.cpp ${CMAKE_SOURCE_DIR}/bench/*.h ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
set(zelvar_climbing_stamp ${CMAKE_BINARY_DIR}/layers/no-climbing-includes.stamp)
add_custom_command(OUTPUT ${zelvar_climbing_stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -DSTAMP=${zelvar_climbing_stamp}
            -P ${CMAKE_SOURCE_DIR}/cmake/check_climbing_includes.cmake
    DEPENDS ${zelvar_checked_sources} ${CMAKE_SOURCE_DIR}/cmake/check_climbing_includes.cmake
    COMMENT "Checking that no include climbs out of its folder"
    VERBATIM)
add_custom_target(zelvar_no_climbing_includes DEPENDS ${zelvar_climbing_stamp})

function(zelvar_layer target folder)
    set(root ${CMAKE_BINARY_DIR}/layers/${target})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
    add_dependencies(${target} zelvar_no_climbing_includes)
endfunction()
