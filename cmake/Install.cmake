# What `cmake --install` puts in place: the two programs, the help page where
# the desktop program looks for it (share/zeitel/ beside bin/), the menu entry,
# the AppStream metadata, the icons in the hicolor theme, and the README with
# the licence in share/doc/zeitel/.
include(GNUInstallDirs)

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/InstallWindows.cmake)
  return()
endif()

if(TARGET zeitel-calc)
  install(TARGETS zeitel-calc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET zeitel-calc OR TARGET zeitel)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zeitel)
endif()

if(NOT TARGET zeitel)
  return()
endif()

set(_zeitel_icons ${PROJECT_SOURCE_DIR}/resources/icons)
set(_zeitel_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(_zeitel_icon_build ${PROJECT_BINARY_DIR}/packaging/icons)

install(TARGETS zeitel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/help/zeitel.html
  DESTINATION ${ZEITEL_HELP_INSTALL_DIR})
install(FILES ${_zeitel_packaging}/zeitel.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_zeitel_packaging}/io.github.zeitel.Zeitel.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The 16 and 32 pixel icons as drawn, pixel by pixel; 48 pixels from the
# vector icon, which also goes in as it is.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(ZEITEL_RSVG_CONVERT rsvg-convert)
set(_zeitel_icon_files)
foreach(size 16 32)
  set(_png ${_zeitel_icon_build}/${size}/zeitel.png)
  add_custom_command(OUTPUT ${_png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_zeitel_icon_build}/${size}
    COMMAND Python3::Interpreter ${_zeitel_packaging}/xpm_to_png.py
      ${_zeitel_icons}/zeitel-${size}.xpm ${_png}
    DEPENDS ${_zeitel_icons}/zeitel-${size}.xpm ${_zeitel_packaging}/xpm_to_png.py
    COMMENT "Icon at ${size} pixels")
  list(APPEND _zeitel_icon_files ${_png})
endforeach()
set(_zeitel_icon_sizes 16 32)
if(ZEITEL_RSVG_CONVERT)
  set(_png ${_zeitel_icon_build}/48/zeitel.png)
  add_custom_command(OUTPUT ${_png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_zeitel_icon_build}/48
    COMMAND ${ZEITEL_RSVG_CONVERT} --width 48 --height 48 --output ${_png}
      ${_zeitel_icons}/zeitel.svg
    DEPENDS ${_zeitel_icons}/zeitel.svg
    COMMENT "Icon at 48 pixels")
  list(APPEND _zeitel_icon_files ${_png})
  list(APPEND _zeitel_icon_sizes 48)
else()
  # The package test then reports the missing icon.
  message(WARNING "rsvg-convert (Debian package librsvg2-bin) not found: "
    "no 48 pixel icon; scripts/bootstrap installs it")
endif()
add_custom_target(zeitel_icons ALL DEPENDS ${_zeitel_icon_files})

foreach(size ${_zeitel_icon_sizes})
  install(FILES ${_zeitel_icon_build}/${size}/zeitel.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${_zeitel_icons}/zeitel.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
