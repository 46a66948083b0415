# systemd units name the programs they start by absolute path, and that path is the installation's:
# /usr/bin in the Debian package (CPack installs into /usr), whatever --prefix gives to
# `cmake --install`. The prefix is known only when installing, so a unit is written then, from its
# template, rather than when the build is configured (which knows only the default, /usr/local).
#
# zelvar_install_unit(TEMPLATE DESTINATION) installs TEMPLATE (a path under the source tree ending
# in .in) into DESTINATION (relative to the prefix) with @CMAKE_INSTALL_FULL_BINDIR@ replaced by
# the installation's own folder of programs.
function(zelvar_install_unit template destination)
    get_filename_component(name ${template} NAME)
    string(REGEX REPLACE "\\.in$" "" name ${name})
    set(source ${CMAKE_CURRENT_SOURCE_DIR}/${template})
    install(CODE "
        # A folder per prefix: the package's installation and another may run side by side.
        string(MD5 prefix_key \"\${CMAKE_INSTALL_PREFIX}\")
        set(written \"${CMAKE_BINARY_DIR}/deploy/installed/\${prefix_key}/${name}\")
        if(IS_ABSOLUTE \"${CMAKE_INSTALL_BINDIR}\")
            set(CMAKE_INSTALL_FULL_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
        else()
            set(CMAKE_INSTALL_FULL_BINDIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
        endif()
        configure_file(\"${source}\" \"\${written}\" @ONLY)
        file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${destination}\" TYPE FILE FILES \"\${written}\")
    ")
endfunction()
