# What `cmake --install` puts in place: the two programs with their manual
# pages, zeitel-calc's bash completion, the help page where the desktop
# program looks for it (share/zeitel/ beside bin/), the menu entry, the
# AppStream metadata, the icons in the hicolor theme, and the README, the
# changelog and the licence in share/doc/zeitel/.
include(GNUInstallDirs)

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/InstallWindows.cmake)
  return()
endif()

# A manual page carries the version and names the help page where this
# installation puts it, so it is written as it is installed, for the prefix
# installed into (`cmake --install --prefix`, or /usr for the package). Each
# prefix gets a copy of its own, so that installs side by side do not meet.
function(zeitel_install_manual_page page)
  set(_source ${PROJECT_SOURCE_DIR}/packaging/man/${page}.in)
  install(CODE "
    set(ZEITEL_VERSION \"${PROJECT_VERSION}\")
    set(ZEITEL_HELP_PAGE \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/zeitel/zeitel.html\")
    string(MD5 _zeitel_prefix \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    set(_zeitel_page \"${PROJECT_BINARY_DIR}/packaging/man/\${_zeitel_prefix}/${page}\")
    configure_file(\"${_source}\" \"\${_zeitel_page}\" @ONLY)
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}/man1\"
      TYPE FILE FILES \"\${_zeitel_page}\"
      PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)")
endfunction()

if(TARGET zeitel-calc)
  install(TARGETS zeitel-calc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  zeitel_install_manual_page(zeitel-calc.1)
  # Where bash-completion looks for a command's completion, by its name.
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/bash-completion/zeitel-calc
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
endif()
if(TARGET zeitel-calc OR TARGET zeitel)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zeitel)
  # Debian's name for it; the package compresses it.
  install(FILES ${PROJECT_SOURCE_DIR}/CHANGELOG
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zeitel RENAME changelog)
endif()

if(NOT TARGET zeitel)
  return()
endif()

set(_zeitel_icons ${PROJECT_SOURCE_DIR}/resources/icons)
set(_zeitel_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(_zeitel_icon_build ${PROJECT_BINARY_DIR}/packaging/icons)

install(TARGETS zeitel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
zeitel_install_manual_page(zeitel.1)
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
