# Each feature's widgets are a library of their own that links only what it may use: the
# core and the shared Qt helpers, never another feature's widgets, which only app/ joins.
# The build keeps to that: a quoted include of a header that the including library neither
# holds nor links fails the build (cmake/checkincludes.cmake says which and why).

# The library that holds a header, by its path from the source folder: "<feature>/ui/..."
# is the feature's widgets, shell/ the shared Qt helpers, app/ the main window, the tests'
# and tools' folders none, and every other folder the core.
function(vestora_library_of_header header out)
  if(header MATCHES "^([a-z]+)/ui/")
    set(owner vestora_${CMAKE_MATCH_1}_ui)
  elseif(header MATCHES "^shell/")
    set(owner vestora_shell)
  elseif(header MATCHES "^app/")
    set(owner vestora_app)
  elseif(header MATCHES "^(tests|tools|bench|fuzz)/")
    set(owner "")
  else()
    set(owner vestora_core)
  endif()
  set(${out} ${owner} PARENT_SCOPE)
endfunction()

# Checks target's sources, at build time before they compile, against the libraries it links.
# Called once the target has all its sources and links.
function(vestora_check_includes target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(links ${target} LINK_LIBRARIES)
  set(files)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.(h|cpp)$" AND NOT source MATCHES "^\\$<")
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE
                 OUTPUT_VARIABLE absolute)
      if(absolute MATCHES "^${PROJECT_SOURCE_DIR}/")
        list(APPEND files ${absolute})
      endif()
    endif()
  endforeach()
  set(allowed ${target})
  foreach(link IN LISTS links)
    if(TARGET ${link})
      list(APPEND allowed ${link})
    endif()
  endforeach()
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.includes-checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DTARGET=${target} "-DALLOWED=${allowed}" "-DFILES=${files}"
            -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/checkincludes.cmake
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/checkincludes.cmake
            ${PROJECT_SOURCE_DIR}/cmake/featurelibraries.cmake
    COMMENT "Checking what ${target} includes" VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()

# A feature's widgets: vestora_feature_ui(<feature> <sources>...) makes vestora_<feature>_ui
# from the feature folder's ui/ sources, linking the core and the shared Qt helpers alone.
function(vestora_feature_ui feature)
  set(target vestora_${feature}_ui)
  add_library(${target} STATIC ${ARGN})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  target_link_libraries(${target} PRIVATE vestora_core vestora_shell)
  target_compile_options(${target} PRIVATE ${VESTORA_WARNINGS})
  vestora_check_includes(${target})
endfunction()
