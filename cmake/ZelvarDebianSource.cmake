# The source tree of a library the Windows build compiles itself: the folder named in `variable`
# when the cache gives one, or else Debian's own source package, fetched into the build folder
# once (`marker` is a file the tree has when it is whole).
function(zelvar_debian_source package variable marker)
    if(${variable})
        return()
    endif()
    set(fetched ${CMAKE_BINARY_DIR}/${package}-source)
    if(NOT EXISTS ${fetched}/${marker})
        execute_process(COMMAND ${CMAKE_SOURCE_DIR}/scripts/windows/fetch-debian-source.sh ${package} ${fetched}
                        RESULT_VARIABLE fetch_result)
        if(NOT fetch_result EQUAL 0)
            message(FATAL_ERROR "could not fetch Debian's ${package} source")
        endif()
    endif()
    set(${variable} ${fetched} PARENT_SCOPE)
endfunction()
