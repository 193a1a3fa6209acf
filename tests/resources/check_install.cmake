# Installs the build into a staging folder and checks that a desktop finds the program
# there: its menu entry, metainfo, icons in every theme size, and the program itself.
#   cmake -D BUILD_DIR=... -D STAGE=... -D APP_ID=... -D DATADIR=share -D BINDIR=bin
#         -D PROGRAM_EXPECTED=ON|OFF -P check_install.cmake
# Without the program (PROGRAM_EXPECTED OFF) only the desktop files are installed.

file(REMOVE_RECURSE "${STAGE}")
set(component)
if(NOT PROGRAM_EXPECTED)
  set(component --component desktop)
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${STAGE}" ${component}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(failures)

set(desktop "${STAGE}/${DATADIR}/applications/${APP_ID}.desktop")
set(metainfo "${STAGE}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml")
set(scalable "${STAGE}/${DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg")
foreach(path IN ITEMS "${desktop}" "${metainfo}" "${scalable}")
  if(NOT EXISTS "${path}")
    list(APPEND failures "missing ${path}")
  endif()
endforeach()

# Each theme size holds a PNG of that many pixels a side (width and height in its header).
foreach(side 16 22 24 32 48 64 128 256)
  set(png "${STAGE}/${DATADIR}/icons/hicolor/${side}x${side}/apps/${APP_ID}.png")
  if(NOT EXISTS "${png}")
    list(APPEND failures "missing ${png}")
    continue()
  endif()
  file(READ "${png}" ihdr OFFSET 16 LIMIT 8 HEX)
  math(EXPR expected "${side}" OUTPUT_FORMAT HEXADECIMAL)
  string(REGEX REPLACE "^0x" "" expected "${expected}")
  string(LENGTH "${expected}" digits)
  math(EXPR pad "8 - ${digits}")
  string(REPEAT "0" ${pad} zeros)
  set(expected "${zeros}${expected}")
  string(TOLOWER "${expected}${expected}" expected)
  if(NOT ihdr STREQUAL expected)
    list(APPEND failures "${png} is not ${side} x ${side} (IHDR ${ihdr})")
  endif()
endforeach()

if(EXISTS "${desktop}")
  file(STRINGS "${desktop}" icon_line REGEX "^Icon=")
  if(NOT icon_line STREQUAL "Icon=${APP_ID}")
    list(APPEND failures "desktop entry names icon '${icon_line}', not ${APP_ID}")
  endif()
  file(STRINGS "${desktop}" exec_line REGEX "^Exec=")
  string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" program "${exec_line}")
  if(PROGRAM_EXPECTED)
    set(installed "${STAGE}/${BINDIR}/${program}")
    if(NOT EXISTS "${installed}" OR IS_DIRECTORY "${installed}")
      list(APPEND failures "program '${program}' of the desktop entry not installed in ${BINDIR}")
    else()
      file(READ "${installed}" magic LIMIT 4 HEX)
      if(NOT magic STREQUAL "7f454c46")
        list(APPEND failures "${installed} is not an executable")
      endif()
    endif()
    # The catalogue's attribution and the licences its sources require.
    foreach(doc IN ITEMS SOURCES.md licenses/OpenMagnetics-MAS-materials-BSD-4-Clause.txt
                         licenses/OpenMagnetics-MAS-shapes-wires-Apache-2.0.txt
                         licenses/PrincetonUniversity-MagNet-MIT.txt)
      if(NOT EXISTS "${STAGE}/${DATADIR}/doc/vusko2/catalogue/${doc}")
        list(APPEND failures "missing ${DATADIR}/doc/vusko2/catalogue/${doc}")
      endif()
    endforeach()
  else()
    message(STATUS "The window's program is not part of this build yet; checked the desktop files only")
  endif()
endif()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "Staged install in ${STAGE} is incomplete:\n  ${text}")
endif()
message(STATUS "Staged install complete in ${STAGE}")
