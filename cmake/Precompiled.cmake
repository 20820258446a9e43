# Precompiled headers. They hold nothing of Trovana's, so each is made once for a machine, in the
# user's cache, and every target of every checkout uses that copy.

# Sets `result` to the options that make a file start with cmake/precompiled/<name>.h.
# Further arguments are compiler options that the header needs.
function(trovana_precompile name result)
  set(folder "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/precompiled")
  file(GLOB headers "${folder}/*.h")
  file(READ "${folder}/system.h" text)
  if(NOT name STREQUAL "system")
    file(READ "${folder}/${name}.h" own_text)
    string(APPEND text "${own_text}")
  endif()
  file(TIMESTAMP "${CMAKE_CXX_COMPILER}" compiler_date UTC)
  string(SHA1 key "${CMAKE_CXX_COMPILER} ${compiler_date} ${TROVANA_CODE_FLAGS} ${ARGN} ${text}")
  set(header "${TROVANA_CACHE_DIR}/precompiled/${key}/${name}.h")

  file(LOCK "${header}.lock" GUARD FUNCTION)
  if(NOT EXISTS "${header}.gch.sum")
    message(STATUS "Precompiling ${name}.h")
    file(WRITE "${header}" "${text}")
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" ${TROVANA_CODE_FLAGS} ${ARGN} -x c++-header
                            "${header}" -o "${header}.gch" COMMAND_ERROR_IS_FATAL ANY)
    # The compiler cache reads this in place of the very large file beside it.
    file(WRITE "${header}.gch.sum" "${key}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${headers} "${header}.gch.sum")
  set(${result} ${ARGN} -Winvalid-pch -fpch-preprocess "SHELL:-include \"${header}\"" PARENT_SCOPE)
endfunction()

trovana_precompile(system TROVANA_SYSTEM_HEADERS)
