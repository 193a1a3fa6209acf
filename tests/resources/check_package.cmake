# Builds the Debian package and checks what it depends on and that it carries the program,
# its menu entry and its icons.
#   cmake -D BUILD_DIR=... -D OUT=... -D APP_ID=... -P check_package.cmake

file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND cpack -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${OUT}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${output}")
endif()
file(GLOB packages "${OUT}/*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one .deb in ${OUT}, found: ${packages}")
endif()

execute_process(COMMAND dpkg-deb -f "${packages}" Depends OUTPUT_VARIABLE depends
                OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND dpkg-deb -c "${packages}" OUTPUT_VARIABLE contents)
message(STATUS "Depends: ${depends}")

set(failures)
# The Qt libraries come from shlibdeps; the others are named by the package itself.
foreach(package libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6printsupport6 qt6-qpa-plugins
                fonts-liberation fonts-liberation2 qt6-translations-l10n)
  if(NOT depends MATCHES "(^|, )${package}( |,|$)")
    list(APPEND failures "Depends lacks ${package}")
  endif()
endforeach()
foreach(path ./usr/bin/vusko2 ./usr/share/applications/${APP_ID}.desktop
             ./usr/share/metainfo/${APP_ID}.metainfo.xml
             ./usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
             ./usr/share/icons/hicolor/48x48/apps/${APP_ID}.png
             ./usr/share/mime/packages/${APP_ID}.xml)
  string(REPLACE "." "\\." pattern "${path}")
  if(NOT contents MATCHES " ${pattern}\n")
    list(APPEND failures "package lacks ${path}")
  endif()
endforeach()
# The print module, which the program loads from beside it when the user prints.
if(NOT contents MATCHES " \\./usr/lib/([^/\n]+/)?vusko2/libvusko2_print\\.so\n")
  list(APPEND failures "package lacks the print module libvusko2_print.so")
endif()
# And the windows it loads when they are first opened.
foreach(window loss_window adviser_window)
  if(NOT contents MATCHES " \\./usr/lib/([^/\n]+/)?vusko2/libvusko2_${window}\\.so\n")
    list(APPEND failures "package lacks the window library libvusko2_${window}.so")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "${packages}:\n  ${text}\nDepends: ${depends}")
endif()
