# libqrencode makes the QR codes. On Debian it is the system's; for Windows the same version is
# built from Debian's own source package, statically, into the application.
if(NOT CMAKE_CROSSCOMPILING)
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(ZELVAR_QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
    add_library(ZelvarQrencode::qrencode INTERFACE IMPORTED)
    target_link_libraries(ZelvarQrencode::qrencode INTERFACE PkgConfig::ZELVAR_QRENCODE)
    return()
endif()

set(ZELVAR_QRENCODE_SOURCE "" CACHE PATH "qrencode's source tree for the Windows build (fetched from Debian when empty)")
include(${CMAKE_CURRENT_LIST_DIR}/ZelvarDebianSource.cmake)
zelvar_debian_source(qrencode ZELVAR_QRENCODE_SOURCE CMakeLists.txt)
set(WITH_TOOLS OFF CACHE BOOL "" FORCE)
set(WITH_TESTS OFF CACHE BOOL "" FORCE)
set(BUILD_SHARED_LIBS OFF CACHE BOOL "" FORCE)
add_subdirectory(${ZELVAR_QRENCODE_SOURCE} ${CMAKE_BINARY_DIR}/qrencode EXCLUDE_FROM_ALL)
# Its own warnings are not ours to make errors of.
set_target_properties(qrencode PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
target_compile_options(qrencode PRIVATE -w)
add_library(ZelvarQrencode::qrencode INTERFACE IMPORTED)
target_link_libraries(ZelvarQrencode::qrencode INTERFACE qrencode)
target_include_directories(ZelvarQrencode::qrencode INTERFACE ${ZELVAR_QRENCODE_SOURCE})
