# The libraries. A folder such as ui/editors-extra gives the target trovana_ui_editors_extra.

function(trovana_target_name prefix folder result)
  string(MAKE_C_IDENTIFIER "${prefix}_${folder}" name)
  set(${result} ${name} PARENT_SCOPE)
endfunction()

# Adds a static library of the given sources or, when there are none, a target that only passes on
# what it links. Sets `scope` to the keyword with which to link it to others.
function(trovana_static_library target scope)
  if(ARGN)
    add_library(${target} STATIC ${ARGN})
    set(${scope} PUBLIC PARENT_SCOPE)
  else()
    add_library(${target} INTERFACE)
    set(${scope} INTERFACE PARENT_SCOPE)
  endif()
endfunction()

# trovana_library(<folder> [ON <library folder>...] [SYSTEM <system library>...])
function(trovana_library folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ON;SYSTEM")
  trovana_target_name(trovana ${folder} target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/trovana/${folder}/*.cpp")
  trovana_static_library(${target} scope ${sources})

  set(visible ${folder})
  foreach(lower IN LISTS arg_ON)
    trovana_target_name(trovana ${lower} lower_target)
    target_link_libraries(${target} ${scope} ${lower_target})
    get_target_property(visible_below ${lower_target} TROVANA_VISIBLE)
    list(APPEND visible ${visible_below})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  target_link_libraries(${target} ${scope} ${arg_SYSTEM})
  set_target_properties(${target} PROPERTIES TROVANA_VISIBLE "${visible}" TROVANA_ON "${arg_ON}")
  set_property(GLOBAL APPEND PROPERTY TROVANA_LIBRARIES ${folder})

  if(sources)
    target_compile_options(${target} PRIVATE ${TROVANA_SYSTEM_HEADERS})
    add_custom_command(TARGET ${target} PRE_LINK VERBATIM
      COMMAND "${TROVANA_PYTHON}" -B "${PROJECT_SOURCE_DIR}/scripts/check_layers.py" ${visible})
  endif()
endfunction()
