# Installs the settings file only where none exists, so a chosen data folder survives rebuilds.
if(NOT EXISTS "${TARGET}")
  configure_file("${SOURCE}" "${TARGET}" COPYONLY)
endif()
