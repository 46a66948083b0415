# The SVG images are drawn into PNGs when the program is built (librsvg's rsvg-convert), so
# that the program needs no SVG renderer: Qt SVG is not in Debian's sources for a Windows
# build, and not loading it makes start-up shorter on every platform.
find_program(ZELVAR_RSVG_CONVERT rsvg-convert REQUIRED)

# zelvar_rendered_image(<target> <resource name> SOURCE <svg> HEIGHT <pixels> PREFIX <prefix>
#                       ALIAS <path in the resource>)
# Draws <svg> to <pixels> high, its width following, and embeds it in <target>'s resources.
function(zelvar_rendered_image target name)
    cmake_parse_arguments(ARG "" "SOURCE;HEIGHT;PREFIX;ALIAS" "" ${ARGN})
    set(output ${CMAKE_CURRENT_BINARY_DIR}/rendered/${ARG_ALIAS})
    get_filename_component(folder ${output} DIRECTORY)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${ZELVAR_RSVG_CONVERT} --height ${ARG_HEIGHT} --keep-aspect-ratio --format png
                --output ${output} ${ARG_SOURCE}
        DEPENDS ${ARG_SOURCE}
        COMMENT "Drawing ${ARG_ALIAS} ${ARG_HEIGHT} pixels high"
        VERBATIM)
    set_source_files_properties(${output} PROPERTIES QT_RESOURCE_ALIAS ${ARG_ALIAS} GENERATED TRUE)
    qt_add_resources(${target} ${name} PREFIX ${ARG_PREFIX} FILES ${output})
endfunction()
