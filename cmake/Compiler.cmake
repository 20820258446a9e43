# Compiler and linker settings that every target shares.

set(TROVANA_OPTIMISATION -O0 CACHE STRING "The compiler's optimisation level")

# What the headers assume of every file that includes them; an installed package passes it on.
set(TROVANA_DEFINITIONS UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601)
set(TROVANA_INTERFACE_FLAGS -fno-strict-aliasing)

# What the precompiled headers must agree on with the files that use them.
list(TRANSFORM TROVANA_DEFINITIONS PREPEND -D OUTPUT_VARIABLE definition_flags)
set(TROVANA_CODE_FLAGS -std=c++20 ${TROVANA_OPTIMISATION} ${TROVANA_INTERFACE_FLAGS} ${definition_flags})
if(TROVANA_CHECKED)
  list(APPEND TROVANA_CODE_FLAGS
       -g1 -gdwarf-4 -DTROVANA_CHECKED -D_GLIBCXX_ASSERTIONS
       -fsanitize=undefined -fsanitize-undefined-trap-on-error)
endif()

add_compile_options(
  ${TROVANA_CODE_FLAGS} -pipe -Wa,-mbig-obj -fmax-errors=25
  -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers)
if(NOT TROVANA_OPTIMISATION STREQUAL "-O0")
  # GCC 12 finds these in the standard library's own strings and optionals once it inlines them.
  add_compile_options(-Wno-array-bounds -Wno-restrict -Wno-stringop-overread -Wno-stringop-overflow
                      -Wno-maybe-uninitialized)
endif()
include_directories("${PROJECT_SOURCE_DIR}")

# Objects name their sources relative to the checkout, so that all checkouts share one cache.
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}/="
                    "-fdebug-prefix-map=${PROJECT_BINARY_DIR}=.")

if(DEFINED ENV{XDG_CACHE_HOME})
  set(TROVANA_CACHE_DIR "$ENV{XDG_CACHE_HOME}/trovana")
else()
  set(TROVANA_CACHE_DIR "$ENV{HOME}/.cache/trovana")
endif()

find_program(TROVANA_CCACHE ccache)
if(TROVANA_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env "CCACHE_DIR=${TROVANA_CACHE_DIR}/ccache" "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}"
      "CCACHE_CONFIGPATH=${CMAKE_CURRENT_LIST_DIR}/ccache.conf" "${TROVANA_CCACHE}")
endif()

# Thin archives refer to their objects instead of copying them.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
add_link_options(-static)

# lld is many times faster than GNU ld, which also crashes when it merges our resources.
add_link_options("-B${CMAKE_CURRENT_LIST_DIR}/linker" -fno-use-linker-plugin)

# An installed package takes the compiler's own copy, wherever that lies on the user's machine.
find_library(TROVANA_ZLIB_FILE libz.a REQUIRED)
set(TROVANA_ZLIB "$<BUILD_INTERFACE:${TROVANA_ZLIB_FILE}>" "$<INSTALL_INTERFACE:-l:libz.a>")
