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
# The four kinds of data file, so that the desktop opens them with Kestrane, with their icons.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/kestrane-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME kestrane.xml)
foreach(kind schedule loan comparison plan)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/application-x-kestrane-${kind}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)
endforeach()
# A plain install also brings the desktop's caches up to date, so the file types work at once.
# A staged install (DESTDIR, as cpack makes the package) leaves that to the system: the Debian
# package's triggers of shared-mime-info, desktop-file-utils and the icon theme do it there.
set(KESTRANE_SHARE ${CMAKE_INSTALL_DATADIR})
string(CONFIGURE [[
  if("$ENV{DESTDIR}" STREQUAL "")
    set(share "${CMAKE_INSTALL_PREFIX}/@KESTRANE_SHARE@")
    find_program(KESTRANE_UPDATE_MIME update-mime-database)
    if(KESTRANE_UPDATE_MIME)
      execute_process(COMMAND ${KESTRANE_UPDATE_MIME} "${share}/mime")
    endif()
    find_program(KESTRANE_UPDATE_DESKTOP update-desktop-database)
    if(KESTRANE_UPDATE_DESKTOP)
      execute_process(COMMAND ${KESTRANE_UPDATE_DESKTOP} -q "${share}/applications")
    endif()
  endif()
]] kestrane_update_caches @ONLY)
install(CODE "${kestrane_update_caches}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrane)
set(CPACK_PACKAGE_VENDOR "Kestrane")
set(CPACK_PACKAGE_CONTACT "Kestrane developers <developers@kestrane.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calculator for home mortgages and personal loans")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Kestrane computes the payment and the amortization schedule of a mortgage or\n"
  "a personal loan, compares up to twelve mortgages, and finds the payment,\n"
  "principal or term a buyer can afford. Schedules print or go to PDF, and\n"
  "charts show the balance year by year. kestrane-cli gives the same figures on\n"
  "the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The package is staged through DESTDIR, which tells the install not to update the caches
# of the build machine's desktop.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_STRIP_FILES ON)
# dpkg-shlibdeps names the libraries the programs link (Qt, the C and C++ runtime). Named
# here: the platform plugins that let the window open, and the font that stands in for
# Courier New, which no library names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
# A Debian package carries its copyright and a compressed changelog in its doc directory.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kestrane)
execute_process(COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/packaging/changelog
                OUTPUT_FILE ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kestrane)
include(CPack)
