# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before each package: the Debian package needs dpkg-shlibdeps (dpkg-dev) to
# name the libraries it depends on, and file to tell which installed files are programs.
if(CPACK_GENERATOR STREQUAL "DEB")
  # Only a file that may be run counts as the tool.
  cmake_policy(SET CMP0109 NEW)
  find_program(HEARTPOST_DPKG_SHLIBDEPS dpkg-shlibdeps)
  find_program(HEARTPOST_FILE_UTILITY file)
  set(missing)
  if(NOT HEARTPOST_DPKG_SHLIBDEPS)
    list(APPEND missing "dpkg-shlibdeps (Debian package dpkg-dev)")
  endif()
  if(NOT HEARTPOST_FILE_UTILITY)
    list(APPEND missing "file (Debian package file)")
  endif()
  if(missing)
    list(JOIN missing " and " missing)
    message(FATAL_ERROR "heartpost: the Debian package cannot be made without ${missing}, "
      "which name the libraries it depends on; install them (apt-get install dpkg-dev file) "
      "and run cpack again. No package was made.")
  endif()
endif()
