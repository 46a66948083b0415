# espeak-ng speaks for the stand. On Debian it is the system's library with its data
# (espeak-ng-data); for Windows the same version is built from Debian's own source package,
# statically, into the application, and the data for the stand's three languages is taken from
# Debian's espeak-ng-data (the same files: the compiled data is the same on any little-endian
# machine) into the build folder, to ship beside the program.
if(NOT CMAKE_CROSSCOMPILING)
    # Its headers only: the library is opened when speech is first turned on (voice/espeak_library.h).
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(ZELVAR_ESPEAK REQUIRED espeak-ng)
    add_library(ZelvarEspeak::espeak INTERFACE IMPORTED)
    target_include_directories(ZelvarEspeak::espeak INTERFACE ${ZELVAR_ESPEAK_INCLUDE_DIRS})
    return()
endif()

set(ZELVAR_ESPEAK_SOURCE "" CACHE PATH "espeak-ng's source tree for the Windows build (fetched from Debian when empty)")
include(${CMAKE_CURRENT_LIST_DIR}/ZelvarDebianSource.cmake)
zelvar_debian_source(espeak-ng ZELVAR_ESPEAK_SOURCE src/libespeak-ng/speech.c)

# What its autotools build compiles by default, less what the stand does not use: no sound
# output of its own (the samples come back to us), no asynchronous mode, no MBROLA voices, no
# Klatt or speechPlayer synthesisers (the three languages' voices use neither).
enable_language(C)
set(espeak ${ZELVAR_ESPEAK_SOURCE}/src)
add_library(zelvar_espeak_ng STATIC
    ${espeak}/ucd-tools/src/case.c ${espeak}/ucd-tools/src/categories.c ${espeak}/ucd-tools/src/ctype.c
    ${espeak}/ucd-tools/src/proplist.c ${espeak}/ucd-tools/src/scripts.c ${espeak}/ucd-tools/src/tostring.c
    ${espeak}/libespeak-ng/compiledata.c ${espeak}/libespeak-ng/compiledict.c
    ${espeak}/libespeak-ng/compilembrola.c ${espeak}/libespeak-ng/dictionary.c ${espeak}/libespeak-ng/encoding.c
    ${espeak}/libespeak-ng/error.c ${espeak}/libespeak-ng/espeak_api.c ${espeak}/libespeak-ng/ieee80.c
    ${espeak}/libespeak-ng/intonation.c ${espeak}/libespeak-ng/mnemonics.c ${espeak}/libespeak-ng/numbers.c
    ${espeak}/libespeak-ng/readclause.c ${espeak}/libespeak-ng/phoneme.c ${espeak}/libespeak-ng/phonemelist.c
    ${espeak}/libespeak-ng/setlengths.c ${espeak}/libespeak-ng/soundicon.c ${espeak}/libespeak-ng/spect.c
    ${espeak}/libespeak-ng/speech.c ${espeak}/libespeak-ng/ssml.c ${espeak}/libespeak-ng/synthdata.c
    ${espeak}/libespeak-ng/synthesize.c ${espeak}/libespeak-ng/synth_mbrola.c ${espeak}/libespeak-ng/translate.c
    ${espeak}/libespeak-ng/tr_languages.c ${espeak}/libespeak-ng/voices.c ${espeak}/libespeak-ng/wavegen.c)
file(STRINGS ${ZELVAR_ESPEAK_SOURCE}/configure.ac espeak_init REGEX "^AC_INIT")
string(REGEX MATCH "\\[([0-9.]+)\\]" espeak_version "${espeak_init}")
set(ZELVAR_ESPEAK_VERSION ${CMAKE_MATCH_1})
file(WRITE ${CMAKE_BINARY_DIR}/espeak-ng-config/config.h "#define PACKAGE_VERSION \"${ZELVAR_ESPEAK_VERSION}\"\n")
# Its shims for what Windows lacks (endian.h, the wide-character classes from its own tables).
target_include_directories(zelvar_espeak_ng BEFORE PRIVATE ${espeak}/include/compat)
target_include_directories(zelvar_espeak_ng
    PRIVATE ${CMAKE_BINARY_DIR}/espeak-ng-config ${espeak}/libespeak-ng ${espeak}/ucd-tools/src/include
    PUBLIC ${espeak}/include)
# Its functions are declared for a DLL unless this is set; linked statically, they are ours.
target_compile_definitions(zelvar_espeak_ng PUBLIC LIBESPEAK_NG_EXPORT
                           PRIVATE PATH_ESPEAK_DATA=\"espeak-ng-data\" HAVE_UNISTD_H=1)
target_link_libraries(zelvar_espeak_ng PRIVATE ws2_32)
set_target_properties(zelvar_espeak_ng PROPERTIES COMPILE_WARNING_AS_ERROR OFF C_STANDARD 99)
target_compile_options(zelvar_espeak_ng PRIVATE -w)
add_library(ZelvarEspeak::espeak INTERFACE IMPORTED)
target_link_libraries(ZelvarEspeak::espeak INTERFACE zelvar_espeak_ng)

# The data of the three languages: phonemes, intonation, each language's dictionary and voice.
set(ZELVAR_ESPEAK_HOST_DATA /usr/lib/x86_64-linux-gnu/espeak-ng-data CACHE PATH "Debian's espeak-ng-data, shipped for Windows")
set(ZELVAR_ESPEAK_DATA ${CMAKE_BINARY_DIR}/espeak-ng-data)
if(NOT EXISTS ${ZELVAR_ESPEAK_HOST_DATA}/phondata)
    message(FATAL_ERROR "Debian's espeak-ng-data is missing (apt-get install espeak-ng-data)")
endif()
foreach(file phondata phonindex phontab intonations pl_dict en_dict uk_dict lang/zlw/pl lang/gmw/en lang/zle/uk)
    get_filename_component(folder ${file} DIRECTORY)
    file(COPY ${ZELVAR_ESPEAK_HOST_DATA}/${file} DESTINATION ${ZELVAR_ESPEAK_DATA}/${folder})
endforeach()
