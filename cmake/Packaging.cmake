# Debian package of the program: `cpack` in the build folder after a full build.
# Everything that `cmake --install` puts in place goes into the one package.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vusko2)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Transformer winding calculator for switch-mode power supplies")
set(CPACK_PACKAGE_DESCRIPTION
    "A single-window calculator, with a Russian interface, for the windings of the\n"
    "transformer of a switch-mode power supply: ring, E and U cores; single-ended and\n"
    "double-ended forward and flyback converters.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_PACKAGE_CHECKSUM SHA256)

set(VUSKO2_PACKAGE_MAINTAINER "vusko2 developers"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT "${VUSKO2_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries come from the linked binaries, Qt Print Support from the print module. What no binary names: the platform
# plugins that open the window, the faces the window draws its Windows fonts with, and
# Qt's own Russian texts for the message boxes.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt Charts is named as well: only the loss window's library, loaded at run time, links it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-liberation, fonts-liberation2, qt6-translations-l10n, libqt6charts6")
# shared-mime-info's trigger registers the project file type the package installs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, shared-mime-info")

include(CPack)
