# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) on the staged tree of the Debian
# package: Debian wants the licence as /usr/share/doc/<package>/copyright in
# its machine-readable format (DEP-5), so the LICENSE that `cmake --install`
# puts there becomes that file, and no second copy of the licence ships.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return() # the source package: nothing of Debian's to add
endif()
set(_doc ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/${CPACK_PACKAGE_NAME})
if(NOT EXISTS ${_doc}/LICENSE)
  message(FATAL_ERROR "no LICENSE in ${_doc} to make the copyright file of")
endif()
file(STRINGS ${_doc}/LICENSE _lines)

# "Copyright (c) 2026 The Zeitel developers": the holder line; the licence
# text follows it.
set(_holders "")
set(_text "")
set(_in_text FALSE)
foreach(_line IN LISTS _lines)
  if(NOT _in_text AND _line MATCHES "^Copyright \\(c\\) (.+)$")
    set(_holders ${CMAKE_MATCH_1})
    set(_in_text TRUE)
  elseif(_in_text)
    if(_line STREQUAL "")
      string(APPEND _text " .\n")
    else()
      string(APPEND _text " ${_line}\n")
    endif()
  endif()
endforeach()
if(_holders STREQUAL "")
  message(FATAL_ERROR "LICENSE names no copyright holder")
endif()
# The blank line between the holder line and the text.
string(REGEX REPLACE "^ \\.\n" "" _text "${_text}")

file(WRITE ${_doc}/copyright
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: ${CPACK_ZEITEL_UPSTREAM_NAME}\n"
  "Upstream-Contact: ${CPACK_DEBIAN_PACKAGE_MAINTAINER}\n"
  "\n"
  "Files: *\n"
  "Copyright: ${_holders}\n"
  "License: Expat\n"
  "\n"
  "License: Expat\n"
  "${_text}")
file(REMOVE ${_doc}/LICENSE)
