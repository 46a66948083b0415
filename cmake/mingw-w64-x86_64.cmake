# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the POSIX threads flavour, which
# std::thread and Boost.Asio need).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZELVAR_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZELVAR_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZELVAR_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${ZELVAR_MINGW_PREFIX}-windres)
set(CMAKE_AR ${ZELVAR_MINGW_PREFIX}-gcc-ar-posix)
set(CMAKE_RANLIB ${ZELVAR_MINGW_PREFIX}-gcc-ranlib-posix)

# Target libraries come from the MinGW sysroot and the cross-built Qt (CMAKE_PREFIX_PATH);
# programs that run during the build come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${ZELVAR_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
