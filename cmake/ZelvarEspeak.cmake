# espeak-ng speaks for the stand. On Debian it is the system's library with its data
# (espeak-ng-data); for Windows the same version is built from Debian's own source package,
# statically, into the application, and Debian's data ships beside it.
if(NOT CMAKE_CROSSCOMPILING)
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(ZELVAR_ESPEAK REQUIRED IMPORTED_TARGET espeak-ng)
    add_library(ZelvarEspeak::espeak INTERFACE IMPORTED)
    target_link_libraries(ZelvarEspeak::espeak INTERFACE PkgConfig::ZELVAR_ESPEAK)
    return()
endif()
message(FATAL_ERROR "espeak-ng for Windows: not yet")
