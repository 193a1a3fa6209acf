# Installs the build into a staging folder and checks that a desktop finds the program
# there: its menu entry, metainfo, icons in every theme size, and the program itself.
#   cmake -D BUILD_DIR=... -D STAGE=... -D APP_ID=... -D DATADIR=share -D BINDIR=bin
#         -D LIBDIR=lib -D PROGRAM_EXPECTED=ON|OFF [-D UPDATE_MIME_DATABASE=...]
#         -P check_install.cmake
# The project file type is registered in the staged MIME database, so that the glob of the
# desktop entry's type is known.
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

# The project file type: a MIME package that the database tool takes, whose glob maps
# *.pelnora to the type the desktop entry opens, and the %f that hands the file over.
set(mime_package "${STAGE}/${DATADIR}/mime/packages/${APP_ID}.xml")
if(NOT EXISTS "${mime_package}")
  list(APPEND failures "missing ${mime_package}")
elseif(UPDATE_MIME_DATABASE)
  execute_process(COMMAND "${UPDATE_MIME_DATABASE}" "${STAGE}/${DATADIR}/mime"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  file(STRINGS "${STAGE}/${DATADIR}/mime/globs2" globs REGEX ":\\*\\.pelnora$")
  if(NOT result EQUAL 0 OR NOT globs MATCHES ":application/x-vusko2-project:")
    list(APPEND failures "*.pelnora not registered as application/x-vusko2-project: ${globs} ${output}")
  endif()
endif()
if(EXISTS "${desktop}")
  file(STRINGS "${desktop}" mime_line REGEX "^MimeType=")
  # file(STRINGS) keeps a semicolon of the line as "\\;".
  if(NOT mime_line MATCHES "=(.*;)?application/x-vusko2-project(\\\\?;|$)")
    list(APPEND failures "desktop entry does not open application/x-vusko2-project: '${mime_line}'")
  endif()
  if(NOT exec_line MATCHES " %f$")
    list(APPEND failures "desktop entry does not hand the file to the program: '${exec_line}'")
  endif()
endif()
if(PROGRAM_EXPECTED AND NOT EXISTS "${STAGE}/${LIBDIR}/vusko2/libvusko2_print.so")
  list(APPEND failures "print module not installed in ${LIBDIR}/vusko2")
endif()
# The windows loaded on first use: «Потери и нагрев» and «Подбор сердечника».
foreach(window loss_window adviser_window)
  if(PROGRAM_EXPECTED AND NOT EXISTS "${STAGE}/${LIBDIR}/vusko2/libvusko2_${window}.so")
    list(APPEND failures "window library libvusko2_${window}.so not installed in ${LIBDIR}/vusko2")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "Staged install in ${STAGE} is incomplete:\n  ${text}")
endif()
message(STATUS "Staged install complete in ${STAGE}")
