# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cmake --install: writes the desktop entry with Exec= set to the launcher's path under
# the prefix being installed to (DESTDIR is staging, not part of the final path).

if(IS_ABSOLUTE "${HEARTPOST_BINDIR}")
  set(launcher "${HEARTPOST_BINDIR}/heartpost")
else()
  set(launcher "${CMAKE_INSTALL_PREFIX}/${HEARTPOST_BINDIR}/heartpost")
endif()

# Quoting as the desktop entry format has it: a path with a reserved character is put in
# double quotes with " ` $ \ escaped, then the string escape doubles every backslash, and a
# percent sign is written twice so it is not taken for a field code.
set(exec "${launcher}")
if(NOT exec MATCHES "^[A-Za-z0-9_/.,:@=+-]+$")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  string(REPLACE "\"" "\\\"" exec "${exec}")
  string(REPLACE "`" "\\`" exec "${exec}")
  string(REPLACE "$" "\\$" exec "${exec}")
  set(exec "\"${exec}\"")
  string(REPLACE "\\" "\\\\" exec "${exec}")
endif()
string(REPLACE "%" "%%" exec "${exec}")

set(HEARTPOST_DESKTOP_EXEC "${exec}")
# Staged in a folder of this installation's own: a system-wide installation by root and a
# personal one from the same build each write their own entry.
if(IS_DIRECTORY "$ENV{TMPDIR}")
  set(temporary "$ENV{TMPDIR}")
else()
  set(temporary /tmp)
endif()
string(RANDOM LENGTH 12 staging_name)
set(staging "${temporary}/heartpost-desktop-${staging_name}")
file(MAKE_DIRECTORY "${staging}")
set(entry "${staging}/${HEARTPOST_APP_ID}.desktop")
configure_file("${HEARTPOST_DESKTOP_TEMPLATE}" "${entry}" @ONLY)

if(IS_ABSOLUTE "${HEARTPOST_APPLICATIONS_DIR}")
  set(destination "${HEARTPOST_APPLICATIONS_DIR}")
else()
  set(destination "${CMAKE_INSTALL_PREFIX}/${HEARTPOST_APPLICATIONS_DIR}")
endif()
file(INSTALL DESTINATION "${destination}" TYPE FILE FILES "${entry}")
file(REMOVE_RECURSE "${staging}")
