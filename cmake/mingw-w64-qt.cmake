# The MinGW toolchain with Qt for Windows, built once by scripts/windows/build-qt.sh, among the
# places where target packages are looked for. ZELVAR_WINDOWS_QT is that Qt's prefix.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)
# CMake's own trial builds read this file again, and need the prefix passed on to them.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZELVAR_WINDOWS_QT)
if(NOT ZELVAR_WINDOWS_QT)
    message(FATAL_ERROR "ZELVAR_WINDOWS_QT must name the Qt for Windows (scripts/windows/build-qt.sh prints it)")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${ZELVAR_WINDOWS_QT})
list(APPEND CMAKE_PREFIX_PATH ${ZELVAR_WINDOWS_QT})
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
