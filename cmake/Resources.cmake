# Resources: forms, pixel maps, the manifest and whatever the make_*.py scripts write.

# Where an installed package keeps the resources of its libraries.
set(TROVANA_RESOURCE_DESTINATION lib/trovana)

# Links the resources whose sources lie in the given folders of the checkout into `target` or, when
# that is a library, into every program that links it.
function(trovana_embed_resources target)
  list(TRANSFORM ARGN PREPEND "${PROJECT_SOURCE_DIR}/" OUTPUT_VARIABLE folders)
  list(TRANSFORM folders APPEND "/*" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${patterns})
  list(FILTER inputs INCLUDE REGEX "\\.(form|manifest|txt|ini|py)$")
  list(FILTER inputs EXCLUDE REGEX "CMakeLists\\.txt$")
  set(sources ${inputs})
  list(FILTER sources INCLUDE REGEX "\\.(form|manifest|(bmp|cur|ico|png)\\.txt)$|/make_[^/]*\\.py$")
  if(NOT sources)
    return()
  endif()

  set(object "${PROJECT_BINARY_DIR}/resources/${target}.obj")
  set(scripts "${PROJECT_SOURCE_DIR}/scripts")
  add_custom_command(OUTPUT "${object}" VERBATIM
    COMMAND "${TROVANA_PYTHON}" -B "${scripts}/embed_resources.py" ${CMAKE_RC_COMPILER} "${object}"
            ${sources}
    DEPENDS ${inputs} "${scripts}/embed_resources.py" "${scripts}/pictures.py")
  add_custom_target(${target}_resources DEPENDS "${object}")

  # Nothing refers to a resource by symbol, so the linker would never take one from an archive.
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set_property(TARGET ${target} APPEND PROPERTY LINK_OPTIONS "${object}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${object}")
    return()
  endif()
  set(installed "$<INSTALL_PREFIX>/${TROVANA_RESOURCE_DESTINATION}/${target}.obj")
  set(file "$<BUILD_INTERFACE:${object}>$<INSTALL_INTERFACE:${installed}>")
  set_property(TARGET ${target} APPEND PROPERTY INTERFACE_LINK_OPTIONS "${file}")
  set_property(TARGET ${target} APPEND PROPERTY INTERFACE_LINK_DEPENDS "${file}")
  set_property(TARGET ${target} PROPERTY TROVANA_RESOURCES "${object}")
endfunction()
