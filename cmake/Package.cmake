# `cmake --install` writes the headers, the libraries with their resources and a CMake package, so
# that another project needs only find_package(Trovana) and targets such as Trovana::grid.

set(TROVANA_PACKAGE_DESTINATION lib/cmake/Trovana)

# The name of a library's imported target, without "Trovana::": ui/grid gives grid, ui/editors-extra
# editors_extra and skin/window skin_window.
function(trovana_export_name folder result)
  string(REGEX REPLACE "^(platform|ui)/" "" name ${folder})
  string(MAKE_C_IDENTIFIER ${name} name)
  set(${result} ${name} PARENT_SCOPE)
endfunction()

# Installs every library that trovana_library has added, and the package that names them.
function(trovana_install_libraries)
  # Whatever includes a header of the lowest library gets the settings that all of them assume.
  target_include_directories(trovana_platform_core INTERFACE $<INSTALL_INTERFACE:include>)
  target_compile_definitions(trovana_platform_core INTERFACE
                             "$<INSTALL_INTERFACE:${TROVANA_DEFINITIONS}>")
  target_compile_options(trovana_platform_core INTERFACE
                         "$<INSTALL_INTERFACE:${TROVANA_INTERFACE_FLAGS}>")
  target_compile_features(trovana_platform_core INTERFACE $<INSTALL_INTERFACE:cxx_std_20>)
  trovana_install_linker()

  # What the installation takes: the libraries and their resources.
  add_custom_target(libraries)
  install(SCRIPT "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/FillArchive.cmake")
  get_property(folders GLOBAL PROPERTY TROVANA_LIBRARIES)
  foreach(folder IN LISTS folders)
    trovana_install_library(${folder})
  endforeach()

  install(EXPORT TrovanaTargets NAMESPACE Trovana:: DESTINATION ${TROVANA_PACKAGE_DESTINATION})
  set(config "${PROJECT_BINARY_DIR}/package/TrovanaConfig.cmake")
  math(EXPR TROVANA_BITS "${CMAKE_SIZEOF_VOID_P} * 8")
  configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/TrovanaConfig.cmake.in" "${config}" @ONLY)
  install(FILES "${config}" DESTINATION ${TROVANA_PACKAGE_DESTINATION})
  # Another project is built with the compiler that built the libraries.
  file(GLOB toolchains "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/toolchains/*.cmake")
  install(FILES ${toolchains} DESTINATION ${TROVANA_PACKAGE_DESTINATION}/toolchains)
endfunction()

# GNU ld crashes when it merges the libraries' resources, so programs link with lld, as ours do.
function(trovana_install_linker)
  set(folder ${TROVANA_PACKAGE_DESTINATION}/linker)
  install(PROGRAMS "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/linker/collect2" DESTINATION ${folder})
  target_link_options(trovana_platform_core INTERFACE
                      "$<INSTALL_INTERFACE:-B$<INSTALL_PREFIX>/${folder};-fno-use-linker-plugin>")
endfunction()

function(trovana_install_library folder)
  trovana_target_name(trovana ${folder} target)
  trovana_export_name(${folder} name)
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${name})
  install(TARGETS ${target} EXPORT TrovanaTargets ARCHIVE DESTINATION lib)
  # The build's archives are thin: they only refer to objects that stay behind in the build.
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    set(installed "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/lib/$<TARGET_FILE_NAME:${target}>")
    install(CODE "trovana_fill_archive(\"${CMAKE_AR}\" \"$<TARGET_FILE:${target}>\" \"${installed}\")")
  endif()
  add_dependencies(libraries ${target})
  get_target_property(resources ${target} TROVANA_RESOURCES)
  if(resources)
    add_dependencies(libraries ${target}_resources)
    install(FILES "${resources}" DESTINATION ${TROVANA_RESOURCE_DESTINATION})
  endif()
  install(DIRECTORY "${PROJECT_SOURCE_DIR}/trovana/${folder}/"
          DESTINATION include/trovana/${folder} FILES_MATCHING PATTERN "*.h")
endfunction()
