# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in a build folder packs what
# `cmake --install` would put under /usr (scripts/package.sh does it all).
# Its dependencies are those of the built programs, found by dpkg-shlibdeps.
set(TALLOWICK_PACKAGE_CONTACT "Tallowick maintainers <maintainers@tallowick.invalid>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallowick)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${TALLOWICK_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "converter of behaviour observation exports into .erx files")
# Lines of the extended description as dpkg shows them; an empty one
# parts paragraphs.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Tallowick reads the text exports of video-coded behaviour observations,"
    "checks them, and writes one Ervix event-sequence file (.erx) for"
    "sequential analysis, with session labels, factors and short edited codes."
    ""
    "This package holds the desktop program tallowick and the batch tool"
    "tallowick-convert, which converts without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/tallowick/tallowick)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (the buttons of its dialogs) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The programs without the compilers' names in them.
set(CPACK_TALLOWICK_OBJCOPY "${CMAKE_OBJCOPY}")
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/RemoveComments.cmake")

include(CPack)
