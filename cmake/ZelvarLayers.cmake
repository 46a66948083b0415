# Each library's headers are reached as "<its folder>/<header>.h" through a folder of the build
# that holds a link to that one folder alone. A library thus sees its own headers and those of
# the libraries it links, and no others: an include that points up the layers, or sideways into
# a library not linked, fails to compile instead of quietly working.
function(zelvar_layer target folder)
    set(root ${CMAKE_BINARY_DIR}/layers/${target})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()
