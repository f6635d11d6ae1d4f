# cmake -DBUILD_DIR=... -DPREFIX=... -DBINDIR=bin -DDATADIR=share -DVERSION=x.y -P install_test.cmake
# Installs into PREFIX (emptied first), checks that every file is where the desktop and the
# program look for it, that both programs run from there, and that the desktop entry is
# valid when desktop-file-validate is at hand.

cmake_minimum_required(VERSION 3.22)

function(fail message)
  message(FATAL_ERROR "install test: ${message}")
endfunction()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  fail("cmake --install failed:\n${out}")
endif()

set(expected
  ${BINDIR}/kestrane
  ${BINDIR}/kestrane-cli
  ${DATADIR}/kestrane/Kstuse.hlp
  ${DATADIR}/applications/kestrane.desktop
  ${DATADIR}/icons/hicolor/scalable/apps/kestrane.svg
  ${DATADIR}/doc/kestrane/README.md
  ${DATADIR}/doc/kestrane/copyright
  ${DATADIR}/doc/kestrane/changelog.gz
  ${DATADIR}/mime/packages/kestrane.xml
  ${DATADIR}/icons/hicolor/scalable/mimetypes/application-x-kestrane-schedule.svg
  ${DATADIR}/icons/hicolor/scalable/mimetypes/application-x-kestrane-loan.svg
  ${DATADIR}/icons/hicolor/scalable/mimetypes/application-x-kestrane-comparison.svg
  ${DATADIR}/icons/hicolor/scalable/mimetypes/application-x-kestrane-plan.svg)
foreach(path IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${path})
    fail("${path} was not installed")
  endif()
endforeach()
# Nothing is installed that this list does not know of.
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
foreach(path IN LISTS installed)
  # The caches the install brings up to date for the desktop.
  if(path MATCHES "^${DATADIR}/mime/" OR path STREQUAL "${DATADIR}/applications/mimeinfo.cache")
    continue()
  endif()
  if(NOT path IN_LIST expected)
    fail("unexpected file ${path}")
  endif()
endforeach()

# The desktop entry starts the program by the name it is installed under, with our icon.
file(READ ${PREFIX}/${DATADIR}/applications/kestrane.desktop entry)
foreach(line "Exec=kestrane %f" "Icon=kestrane" "Categories=Office;Finance;"
             "MimeType=application/x-kestrane-schedule;application/x-kestrane-loan;application/x-kestrane-comparison;application/x-kestrane-plan;")
  string(FIND "${entry}" "\n${line}\n" at)
  if(at EQUAL -1)
    fail("the desktop entry has no line ${line}")
  endif()
endforeach()
find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
  execute_process(COMMAND ${VALIDATE} ${PREFIX}/${DATADIR}/applications/kestrane.desktop
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    fail("desktop-file-validate:\n${out}")
  endif()
else()
  message(STATUS "desktop-file-validate not installed; the desktop entry is not validated")
endif()
file(READ ${PREFIX}/${DATADIR}/icons/hicolor/scalable/apps/kestrane.svg icon)
if(NOT icon MATCHES "<svg[^>]*xmlns=\"http://www.w3.org/2000/svg\"" OR NOT icon MATCHES "</svg>")
  fail("the icon is not an SVG document")
endif()

# Both installed programs run and tell their version (no display needed).
foreach(program kestrane kestrane-cli)
  execute_process(COMMAND ${PREFIX}/${BINDIR}/${program} --version
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "${program} ${VERSION}\n")
    fail("${program} --version gave status ${rc}, '${out}' '${err}'")
  endif()
endforeach()
execute_process(COMMAND ${PREFIX}/${BINDIR}/kestrane-cli schedule --principal 100000 --rate 10.125
                        --term 25 --format json
  RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "917\\.53")
  fail("the installed kestrane-cli does not compute the default mortgage: ${out}")
endif()

# The desktop knows the four kinds of file by their extension, in any case, and opens them
# with Kestrane (when the freedesktop tools are at hand).
find_program(XDG_MIME xdg-mime)
find_program(MIMETYPE mimetype)
find_program(UPDATE_MIME update-mime-database)
if(XDG_MIME AND MIMETYPE AND UPDATE_MIME)
  set(samples ${PREFIX}/samples)
  file(MAKE_DIRECTORY ${samples} ${PREFIX}/home)
  set(xdg_env XDG_DATA_DIRS=${PREFIX}/${DATADIR} XDG_DATA_HOME=${PREFIX}/home XDG_CURRENT_DESKTOP=
              DE=generic)
  foreach(case "Elm Street.kmd|application/x-kestrane-schedule"
               "car.KLD|application/x-kestrane-loan"
               "Compare1.Kcd|application/x-kestrane-comparison"
               "Bonus.Kpl|application/x-kestrane-plan")
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 name)
    list(GET case 1 type)
    file(WRITE "${samples}/${name}" "1,2\r\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${xdg_env} ${XDG_MIME} query filetype
                            "${samples}/${name}"
      RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT out STREQUAL type)
      fail("xdg-mime query filetype '${name}' gave '${out}' ${err}, not ${type}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${xdg_env} ${XDG_MIME} query default ${type}
      OUTPUT_VARIABLE out OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT out STREQUAL "kestrane.desktop")
      fail("xdg-mime query default ${type} gave '${out}', not kestrane.desktop")
    endif()
  endforeach()
  file(REMOVE_RECURSE ${samples} ${PREFIX}/home)
else()
  message(STATUS "xdg-mime, mimetype or update-mime-database not installed; file types not checked")
endif()
