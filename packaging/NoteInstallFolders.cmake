# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cmake --install before anything is installed: notes each folder the installation is
# about to make, so that the uninstall target removes those and no folder that was there
# already. The note gathers the folders of every installation from this build.
#   HEARTPOST_DESTINATIONS     the installation's folders, relative to the prefix or absolute
#   HEARTPOST_INSTALL_FOLDERS  the note

set(noted)
if(EXISTS "${HEARTPOST_INSTALL_FOLDERS}")
  file(STRINGS "${HEARTPOST_INSTALL_FOLDERS}" noted)
endif()

foreach(destination IN LISTS HEARTPOST_DESTINATIONS)
  if(IS_ABSOLUTE "${destination}")
    set(folder "$ENV{DESTDIR}${destination}")
  else()
    set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${destination}")
  endif()
  cmake_path(NORMAL_PATH folder)
  string(REGEX REPLACE "(.)/$" "\\1" folder "${folder}")
  # Every missing folder up to the first one that is there: the installation makes them all.
  while(NOT EXISTS "${folder}" AND NOT IS_SYMLINK "${folder}")
    list(APPEND noted "${folder}")
    cmake_path(GET folder PARENT_PATH parent)
    if(parent STREQUAL folder)
      break()
    endif()
    set(folder "${parent}")
  endwhile()
endforeach()

list(REMOVE_DUPLICATES noted)
list(JOIN noted "\n" text)
file(WRITE "${HEARTPOST_INSTALL_FOLDERS}" "${text}\n")
