# SPDX-License-Identifier: GPL-3.0-or-later
# The uninstall target: removes every file the installations from this build put in place,
# then the folders they made, each only once it is empty. The player's play folder is never
# removed, nor anything in it.
#   HEARTPOST_INSTALLED_FILES  the files noted by NoteInstalledFiles.cmake
#   HEARTPOST_INSTALL_FOLDERS  the folders noted by NoteInstallFolders.cmake

if(NOT EXISTS "${HEARTPOST_INSTALLED_FILES}")
  message(FATAL_ERROR "Nothing to uninstall: ${HEARTPOST_INSTALLED_FILES} is missing, so "
    "nothing installed from this build is left (cmake --install writes it)")
endif()

file(STRINGS "${HEARTPOST_INSTALLED_FILES}" files)
set(left)
foreach(file IN LISTS files)
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing ${file}")
    file(REMOVE "${file}")
    if(EXISTS "${file}" OR IS_SYMLINK "${file}")
      list(APPEND left "${file}")
    endif()
  endif()
endforeach()

# The play folder as the launcher finds it.
if(IS_ABSOLUTE "$ENV{XDG_DATA_HOME}")
  set(play "$ENV{XDG_DATA_HOME}/heartpost")
elseif(NOT "$ENV{HOME}" STREQUAL "")
  set(play "$ENV{HOME}/.local/share/heartpost")
else()
  set(play "")
endif()
if(play)
  cmake_path(NORMAL_PATH play)
  string(REGEX REPLACE "(.)/$" "\\1" play "${play}")
  file(REAL_PATH "${play}" play_real)
endif()

set(noted)
if(EXISTS "${HEARTPOST_INSTALL_FOLDERS}")
  file(STRINGS "${HEARTPOST_INSTALL_FOLDERS}" noted)
endif()
# Descending order puts every folder before its parent.
list(SORT noted ORDER DESCENDING)
set(kept)
foreach(folder IN LISTS noted)
  if(NOT IS_DIRECTORY "${folder}" OR IS_SYMLINK "${folder}")
    continue()
  endif()
  file(REAL_PATH "${folder}" folder_real)
  if(play AND (folder STREQUAL play OR folder_real STREQUAL play_real))
    message(STATUS "Keeping ${folder}: it is the play folder, with your quizzes and scores")
    continue()
  endif()
  # rmdir removes a folder only when it is empty, whatever lands in it meanwhile.
  execute_process(COMMAND rmdir -- "${folder}" RESULT_VARIABLE status ERROR_QUIET)
  if(status EQUAL 0)
    message(STATUS "Removed ${folder}")
  else()
    message(STATUS "Keeping ${folder}: it holds files the installation did not put there")
    list(APPEND kept "${folder}")
  endif()
endforeach()

if(left)
  list(JOIN left "\n" text)
  file(WRITE "${HEARTPOST_INSTALLED_FILES}" "${text}\n")
else()
  file(REMOVE "${HEARTPOST_INSTALLED_FILES}")
endif()
list(JOIN kept "\n" text)
if(kept)
  file(WRITE "${HEARTPOST_INSTALL_FOLDERS}" "${text}\n")
else()
  file(REMOVE "${HEARTPOST_INSTALL_FOLDERS}")
endif()

if(left)
  list(JOIN left "\n  " text)
  message(FATAL_ERROR "Could not remove:\n  ${text}")
endif()
