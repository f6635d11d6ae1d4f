# Installing Kestrane (cmake --install, prefix /usr/local by default) and its Debian package
# (cpack -G DEB, installing under /usr). The installed program finds its guide in
# <datadir>/kestrane and keeps Personal.Mtg in the per-user data directory.
include(GNUInstallDirs)

set(KESTRANE_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/kestrane)
# Where the installed executable looks for the guide, relative to its own directory.
file(RELATIVE_PATH KESTRANE_DATA_FROM_BIN /${CMAKE_INSTALL_BINDIR} /${KESTRANE_INSTALL_DATADIR})
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/base/program_directory.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS KESTRANE_DATA_FROM_BIN="${KESTRANE_DATA_FROM_BIN}")

install(TARGETS kestrane kestrane-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/help/Kstuse.hlp DESTINATION ${KESTRANE_INSTALL_DATADIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/kestrane.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/kestrane.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kestrane)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrane)
set(CPACK_PACKAGE_VENDOR "Kestrane")
set(CPACK_PACKAGE_CONTACT "Kestrane developers <kestrane@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calculator for home mortgages and personal loans")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Kestrane computes the payment and the amortization schedule of a mortgage or a personal\n"
  "loan, compares up to twelve mortgages, and finds the payment, principal or term a buyer\n"
  "can afford. Schedules print or go to PDF, and charts show the balance year by year.\n"
  "kestrane-cli gives the same figures on the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_STRIP_FILES ON)
# dpkg-shlibdeps names the libraries the programs link (Qt, the C and C++ runtime). Named
# here: Qt's printing library, which the linker may leave out while nothing prints, the
# platform plugins that let the window open, and the font that stands in for Courier New.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6printsupport6 (>= 6.4), qt6-qpa-plugins, fonts-liberation")
include(CPack)
