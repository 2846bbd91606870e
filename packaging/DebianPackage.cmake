# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, from the same install rules as cmake --install: in the build folder,
#   cpack -G DEB
# makes heartpost_<version>_amd64.deb, installing under /usr.

set(metainfo ${CMAKE_CURRENT_SOURCE_DIR}/${HEARTPOST_APP_ID}.metainfo.xml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${metainfo})
file(READ ${metainfo} metainfo_text)
# The package says what the software centres say: the summary is its synopsis, and the
# description's paragraphs, wrapped to Debian's line length, its long description.
string(REGEX MATCH "<summary>([^<]*)</summary>" unused "${metainfo_text}")
set(summary "${CMAKE_MATCH_1}")
string(REGEX MATCH "<description>(.*)</description>" unused "${metainfo_text}")
string(REGEX MATCHALL "<p>[^<]*</p>" paragraphs "${CMAKE_MATCH_1}")
set(description "")
foreach(paragraph IN LISTS paragraphs)
  string(REGEX REPLACE "</?p>" "" paragraph "${paragraph}")
  string(STRIP "${paragraph}" paragraph)
  string(REGEX REPLACE "[ \t\r\n]+" ";" words "${paragraph}")
  if(NOT description STREQUAL "")
    string(APPEND description "\n.\n")
  endif()
  set(line "")
  foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(line STREQUAL "")
      set(line "${word}")
    elseif(length GREATER 72)
      string(APPEND description "${line}\n")
      set(line "${word}")
    else()
      string(APPEND line " ${word}")
    endif()
  endforeach()
  string(APPEND description "${line}")
endforeach()

set(HEARTPOST_PACKAGE_MAINTAINER "Orlindel <orlindel@users.noreply.github.com>" CACHE STRING
  "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME heartpost)
set(CPACK_PACKAGE_VENDOR Orlindel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${HEARTPOST_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${summary}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The Debian revision of this packaging of the version, and Debian's own compression.
set(CPACK_DEBIAN_PACKAGE_RELEASE ${HEARTPOST_DEBIAN_REVISION})
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# Checked by cpack before it packs anything: without dpkg-shlibdeps the package would name
# none of the libraries the game needs, install anywhere and fail at its first start.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/PackageTools.cmake)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${description}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries do not tell: the faces the game's windows name, and Qt's readers of the
# WebP and TIFF photos a treasure list may name, which are plugins no library links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core, qt6-image-formats-plugins")
# Qt's own words (the buttons of a message box, the file dialogs) in the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")

include(CPack)
