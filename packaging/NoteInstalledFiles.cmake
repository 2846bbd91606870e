# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cmake --install after everything is installed: adds each file it installed, under
# DESTDIR when one is given, to the note the uninstall target reads. Unlike CMake's own
# install_manifest.txt, which every installation from the build replaces (cpack's too, with
# the package's /usr paths), the note keeps every installation until it is uninstalled.
#   HEARTPOST_INSTALLED_FILES  the note

set(noted)
if(EXISTS "${HEARTPOST_INSTALLED_FILES}")
  file(STRINGS "${HEARTPOST_INSTALLED_FILES}" noted)
endif()
foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
  list(APPEND noted "$ENV{DESTDIR}${file}")
endforeach()
list(REMOVE_DUPLICATES noted)
list(JOIN noted "\n" text)
file(WRITE "${HEARTPOST_INSTALLED_FILES}" "${text}\n")
