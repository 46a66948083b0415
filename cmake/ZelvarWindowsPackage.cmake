# The Windows installer: zelvar.exe and zelvar-server.exe with the Qt libraries and plugins they
# load, the MinGW runtime and the licences of everything bundled, in one folder; Start-menu
# entries for the desktop and for a stand; per machine, with an uninstaller, silent with /S.
# Everything bundled comes from Debian's packages, so their copyright files are the licences.

set(zelvar_windows_dir .)
set(zelvar_mingw_runtime /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib)

# Plugins Qt loads at run time, beside the program in the folders Qt looks in.
foreach(plugin platforms/qwindows.dll tls/qschannelbackend.dll)
    get_filename_component(folder ${plugin} DIRECTORY)
    install(FILES ${ZELVAR_WINDOWS_QT}/plugins/${plugin} DESTINATION ${zelvar_windows_dir}/${folder})
endforeach()

# The libraries the programs and plugins link, found by reading their imports. Names on Windows
# are compared without regard to case; the system's own are left out.
find_program(ZELVAR_MINGW_OBJDUMP x86_64-w64-mingw32-objdump REQUIRED)
find_program(ZELVAR_MINGW_STRIP x86_64-w64-mingw32-strip REQUIRED)
install(CODE "
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND \"${ZELVAR_MINGW_OBJDUMP}\")
    set(prefix \"\${CMAKE_INSTALL_PREFIX}\")
    if(DEFINED ENV{DESTDIR})
        set(prefix \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    endif()
    # CMake looks for the imported names in lower case (qt6core.dll); on a case-sensitive disk
    # Qt's Qt6Core.dll is then found through a folder of links named that way.
    set(names \"${CMAKE_BINARY_DIR}/windows-dll-names\")
    file(REMOVE_RECURSE \"\${names}\")
    file(MAKE_DIRECTORY \"\${names}\")
    file(GLOB qt_libraries \"${ZELVAR_WINDOWS_QT}/bin/*.dll\")
    foreach(library IN LISTS qt_libraries)
        get_filename_component(name \"\${library}\" NAME)
        string(TOLOWER \"\${name}\" name)
        file(CREATE_LINK \"\${library}\" \"\${names}/\${name}\" SYMBOLIC)
    endforeach()
    file(GET_RUNTIME_DEPENDENCIES
        EXECUTABLES \"$<TARGET_FILE:zelvar>\" \"$<TARGET_FILE:zelvar-server>\"
        MODULES \"${ZELVAR_WINDOWS_QT}/plugins/platforms/qwindows.dll\"
                \"${ZELVAR_WINDOWS_QT}/plugins/tls/qschannelbackend.dll\"
        DIRECTORIES \"\${names}\" ${zelvar_mingw_runtime}
        RESOLVED_DEPENDENCIES_VAR found
        UNRESOLVED_DEPENDENCIES_VAR missing
        PRE_EXCLUDE_REGEXES \"^[Aa][Pp][Ii]-[Mm][Ss]-.*\" \"^[Ee][Xx][Tt]-[Mm][Ss]-.*\"
        POST_INCLUDE_REGEXES \"^\${names}/.*\" \"^/usr/.*mingw32.*\"
        POST_EXCLUDE_REGEXES \".*\")
    foreach(library IN LISTS found)
        file(REAL_PATH \"\${library}\" library)
        file(INSTALL \"\${library}\" DESTINATION \"\${prefix}/${zelvar_windows_dir}\")
    endforeach()
    # What is left unresolved is the system's own (KERNEL32.dll, USER32.dll …).
    foreach(library IN LISTS missing)
        if(library MATCHES \"^(qt6|lib)\")
            message(FATAL_ERROR \"\${library} is needed and was not found\")
        endif()
    endforeach()
    # Debian's MinGW and Qt libraries carry their symbols: what ships is stripped.
    file(GLOB_RECURSE shipped \"\${prefix}/*.dll\" \"\${prefix}/*.exe\")
    foreach(file IN LISTS shipped)
        execute_process(COMMAND \"${ZELVAR_MINGW_STRIP}\" --strip-unneeded \"\${file}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
")

# The script that makes the stand the whole session of a dedicated user (Shell Launcher), beside
# the program it starts.
install(FILES ${CMAKE_SOURCE_DIR}/deploy/stand/windows/zelvar-stand-shell.ps1 DESTINATION ${zelvar_windows_dir})

# The stand's voice: espeak-ng's data for the three languages, where the program looks for it.
install(DIRECTORY ${ZELVAR_ESPEAK_DATA} DESTINATION ${zelvar_windows_dir})

# The licences of what the installer bundles.
foreach(entry
        "qt:/usr/share/doc/libqt6core6/copyright"
        "mingw-gcc-runtime:/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright"
        "mingw-w64:/usr/share/doc/mingw-w64-x86-64-dev/copyright"
        "material-icons:/usr/share/doc/fonts-material-design-icons-iconfont/copyright"
        "nlohmann-json:/usr/share/doc/nlohmann-json3-dev/copyright"
        "boost:/usr/share/doc/libboost1.81-dev/copyright"
        "qrencode:/usr/share/doc/libqrencode4/copyright"
        "espeak-ng:/usr/share/doc/espeak-ng-data/copyright")
    string(REPLACE ":" ";" entry "${entry}")
    list(GET entry 0 name)
    list(GET entry 1 file)
    install(FILES ${file} DESTINATION ${zelvar_windows_dir}/licenses RENAME ${name}.txt)
endforeach()

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_FILE_NAME zelvar-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Zelvar)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Zelvar)
set(CPACK_NSIS_DISPLAY_NAME Zelvar)
set(CPACK_NSIS_PACKAGE_NAME Zelvar)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_INSTALLED_ICON_NAME zelvar.exe)
set(CPACK_NSIS_URL_INFO_ABOUT "${CPACK_PACKAGE_HOMEPAGE_URL}")
# 64-bit and Unicode, and the script read as UTF-8 (the stand's entry has a dash).
set(CPACK_NSIS_EXECUTABLE ${CMAKE_SOURCE_DIR}/scripts/windows/makensis.sh)
set(CPACK_NSIS_CREATE_ICONS_EXTRA
    "CreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\Zelvar.lnk' '$INSTDIR\\\\zelvar.exe'
    CreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\Zelvar — stoisko.lnk' '$INSTDIR\\\\zelvar.exe' '--stand'")
set(CPACK_NSIS_DELETE_ICONS_EXTRA
    "Delete '$SMPROGRAMS\\\\$START_MENU\\\\Zelvar.lnk'
    Delete '$SMPROGRAMS\\\\$START_MENU\\\\Zelvar — stoisko.lnk'")
