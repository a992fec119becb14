# `make package`: a Debian package of what `cmake --install` puts in place.
# Its library dependencies come from dpkg-shlibdeps on the programs; the
# rest are what the desktop program needs at run time beyond libraries: Qt's
# X platform plugin, a Japanese font for its texts, and xdg-open for help.
# The licence ships as Debian's copyright file, the manual pages and the
# changelog compressed, as Debian has them. A Windows build makes the ZIP
# and the installer instead.
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/PackageWindows.cmake)
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zeitel)
set(CPACK_PACKAGE_VENDOR "The Zeitel developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard-driven calculator for time quantities")
set(CPACK_PACKAGE_DESCRIPTION
  "Zeitel adds, subtracts, multiplies and divides durations (90, 1:30, 1.5::)\n"
  "and calendar moments (1999:12:31:23:59:59) typed into one input line, with\n"
  "the keyboard alone. Every value is shown in colon form and, on a result\n"
  "line, in the units ticked or as a date with its weekday. zeitel-calc runs\n"
  "the same calculator in a terminal.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/cpack-generators.cmake)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER
  "The Zeitel developers <maintainers@users.noreply.c-seed-04823b78.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, fonts-noto-cjk | fonts-ipafont-gothic | fonts-vlgothic")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
# The MIT licence as Debian's copyright file (DEP-5; Debian calls it Expat);
# then the manual pages and the changelog compressed, the compiler's notes
# out of the programs, and lintian's overrides in place.
set(CPACK_ZEITEL_UPSTREAM_NAME ${PROJECT_NAME})
set(CPACK_ZEITEL_LINTIAN_OVERRIDES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides)
set(CPACK_ZEITEL_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS
  ${PROJECT_SOURCE_DIR}/packaging/debian-copyright.cmake
  ${PROJECT_SOURCE_DIR}/packaging/debian-layout.cmake)
# Then the package packed again by dpkg-deb, the same bytes on every build.
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/debian-repack.cmake)

# `make package_source` (CPack's source package): the tree as a packager
# starts from it, without build output or the browser tests' npm packages.
# The pre-build scripts above are for the Debian package alone. The
# release's source tarball is `git archive` of the commit (scripts/release).
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME zeitel-${PROJECT_VERSION})
# CPack writes these into its configuration files as they are, so a regex's
# backslash is written twice.
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/\\\\.git$" "/build/" "/node_modules/"
  "/\\\\.cache/" "/__pycache__/" "/fuzz/artifacts/" "\\\\.profraw$" "/compile_commands\\\\.json$")

include(CPack)
