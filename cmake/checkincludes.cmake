# Run by vestora_check_includes (cmake/featurelibraries.cmake) with TARGET, ALLOWED (the
# libraries TARGET holds or links), FILES, SOURCE_DIR and STAMP: fails on a quoted include
# of a header held by a library outside ALLOWED.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/featurelibraries.cmake)
set(PROJECT_SOURCE_DIR ${SOURCE_DIR})
set(faults)
foreach(file IN LISTS FILES)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    vestora_library_of_header(${header} owner)
    if(NOT owner IN_LIST ALLOWED)
      file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
      if(owner STREQUAL "")
        set(owner "no library of the program")
      endif()
      list(APPEND faults "${shown} includes ${header}, which is ${owner}'s, and ${TARGET} does not link it")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " shown_faults)
  message(FATAL_ERROR "${TARGET} may use only what it links (${ALLOWED}):\n  ${shown_faults}\n"
                      "A feature uses no other feature's widgets: share what both need through "
                      "the core or shell/, or let app/ join them.")
endif()
file(TOUCH ${STAMP})
