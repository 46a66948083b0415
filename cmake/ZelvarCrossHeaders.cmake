# Debian's header-only nlohmann-json, Boost and mustache serve the Windows build too. Their folders are
# linked into one of the build's own, so that the cross compiler never sees the rest of the
# host's /usr/include.
set(zelvar_host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${zelvar_host_headers})
foreach(folder nlohmann boost kainjow)
    if(NOT EXISTS /usr/include/${folder})
        message(FATAL_ERROR "/usr/include/${folder} is missing: install nlohmann-json3-dev, libboost1.81-dev and libkainjow-mustache-dev")
    endif()
    file(CREATE_LINK /usr/include/${folder} ${zelvar_host_headers}/${folder} SYMBOLIC)
endforeach()
foreach(target nlohmann_json::nlohmann_json Boost::headers)
    add_library(${target} INTERFACE IMPORTED)
    set_target_properties(${target} PROPERTIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${zelvar_host_headers}
                                               INTERFACE_INCLUDE_DIRECTORIES ${zelvar_host_headers})
endforeach()
