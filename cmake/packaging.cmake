# Packages made by CPack from the install rules (app/CMakeLists.txt): on Windows the portable
# folder as a .zip; elsewhere the portable folder as a .tar.gz and the system install as a .deb.
set(CPACK_PACKAGE_NAME vestora)
set(CPACK_PACKAGE_VENDOR Talvex)
set(CPACK_PACKAGE_CONTACT "Vestora developers <${VESTORA_CONTACT_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Editor for the kit settings files under a football game's GDB data folder")
# The .deb's extended description: paragraphs apart by an empty line, lines kept under 80.
set(CPACK_PACKAGE_DESCRIPTION [=[
Vestora edits the per-kit config.txt files of a football game's file
loader, kept in kit folders under a data folder whose name ends in GDB.
Open the data folder once, click a kit folder, change its list values and
colours, and save. A field whose value did not come whole from the kit's
file is marked, and a save writes only what was read or changed, whole or
not at all.

The package also holds two command-line tools: vestora-check reports what
is wrong with every kit under a data folder, and vestora-set sets fields in
many kits at once, changing each file as little as possible.]=])
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME vestora-${PROJECT_VERSION}-windows-portable)
else()
  set(CPACK_GENERATOR TGZ DEB)
  set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpackgenerators.cmake)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  # The package's own revision: the .deb is vestora_<version>-1_<arch>.deb, its history in
  # /usr/share/doc/vestora/changelog.Debian.gz (app/package/debian/changelog.in).
  set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # Qt's platform plugins are a package of their own; Liberation Sans stands in for Arial.
  # Qt's own translations (its dialogs' buttons) come from the system's Qt.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-translations-l10n")
endif()
include(CPack)
