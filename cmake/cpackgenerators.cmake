# Read by CPack for each generator: the .tar.gz holds the portable folder alone; the .deb
# holds the system install, which leaves the portable folder out.
if(CPACK_GENERATOR STREQUAL "TGZ")
  set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL Portable)
  set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_PACKAGE_FILE_NAME "vestora-${CPACK_PACKAGE_VERSION}-linux-portable")
endif()
