# The numbers and words of the client–service protocol, read from the one header that holds
# them, for the files generated from them: the nginx site, the manual pages, the tests' scripts.
file(STRINGS ${CMAKE_SOURCE_DIR}/src/wire/protocol.h zelvar_protocol_lines REGEX "^inline constexpr " ENCODING UTF-8)
# ZELVAR_PROTOCOL_<NAME> from the one line that defines each name; the pattern's group is the value.
function(zelvar_protocol_values pattern)
    foreach(name IN LISTS ARGN)
        set(value "")
        foreach(line IN LISTS zelvar_protocol_lines)
            if(line MATCHES " ${name} = ${pattern}")
                set(value "${CMAKE_MATCH_1}")
            endif()
        endforeach()
        if(value STREQUAL "")
            message(FATAL_ERROR "src/wire/protocol.h no longer defines ${name} on one line")
        endif()
        string(TOUPPER "${name}" upper)
        set(ZELVAR_PROTOCOL_${upper} "${value}" PARENT_SCOPE)
    endforeach()
endfunction()
zelvar_protocol_values("\"?([^\";]*)\"?;$" servicePath healthPath statsPath statsBeatPath statsPagePath bodyLimitKiB headerLimitKiB headerDeadlineSeconds
    defaultRateLimit defaultRateBurst messageKey)
# The texts of the refusals, with their number filled in as the service fills it.
zelvar_protocol_values(".*\"([^\"]*)\"\\)?;?$" tooFastText tooLargeText headTooLargeText)
string(REPLACE "%1" "${ZELVAR_PROTOCOL_DEFAULTRATELIMIT}" ZELVAR_PROTOCOL_TOOFASTMESSAGE "${ZELVAR_PROTOCOL_TOOFASTTEXT}")
string(REPLACE "%1" "${ZELVAR_PROTOCOL_BODYLIMITKIB}" ZELVAR_PROTOCOL_TOOLARGEMESSAGE "${ZELVAR_PROTOCOL_TOOLARGETEXT}")
