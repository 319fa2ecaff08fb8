# `make package`: a Debian package by CPack, from the install rules of data/.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Orvan developers")
set(CPACK_PACKAGE_CONTACT "${ORVAN_MAINTAINER_NAME} <${ORVAN_MAINTAINER_EMAIL}>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "compose the image of a Japanese personal seal (hanko)")
set(CPACK_PACKAGE_DESCRIPTION
    "Orvan composes the image of a Japanese personal seal (hanko): type a name\n\
in one or more lines, pick fonts, writing direction, frame and colours, and\n\
watch the seal repaint at once. The seal leaves as a BMP, PNG, SVG or PDF\n\
file, on paper, or into a library of named designs. The command-line\n\
companion orvan-cli draws the same seals without a window, one by one or\n\
for a whole list of names.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES ON)
# The libraries come from dpkg-shlibdeps (Qt's PDF module, libqt6pdf6, for the stamping
# dialog's pages, among them). A Japanese face is a dependency: without one the
# window shows empty boxes and the command line cannot draw a seal. The Wayland platform is
# loaded at run time and only by the window (the X11 one serves as well), so it is
# recommended, which spares a command-line-only system its 14 packages.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipaexfont-mincho | fonts-japanese-mincho | fonts-noto-cjk")
# Qt's Japanese texts for the standard dialogs, and the native Wayland platform.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
# Brush, textbook and seal-like faces in Debian.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS
    "fonts-kouzan-mouhitsu, fonts-aoyagi-kouzan-t, fonts-aoyagi-soseki, fonts-klee, fonts-morisawa-bizud-mincho")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
