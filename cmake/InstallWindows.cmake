# What `cmake --install` puts in place on Windows, and so what the ZIP and the
# installer hold: everything in one folder, as Windows programs are laid
# out. The help page lies beside zeitel.exe, where it looks for it; the
# README, the changelog and the licence are text files with CRLF line ends,
# so that any Windows editor shows them as they are written.
foreach(_program zeitel zeitel-calc)
  if(TARGET ${_program})
    install(TARGETS ${_program} RUNTIME DESTINATION .)
  endif()
endforeach()
if(TARGET zeitel)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/help/zeitel.html DESTINATION .)
endif()

# Written again whenever the source changes: CMake reconfigures for a file it
# has read.
function(zeitel_windows_text source name)
  set(_source ${PROJECT_SOURCE_DIR}/${source})
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_source})
  file(READ ${_source} _text)
  string(REPLACE "\r\n" "\n" _text "${_text}")
  string(REPLACE "\n" "\r\n" _text "${_text}")
  set(_built ${PROJECT_BINARY_DIR}/packaging/${name})
  file(WRITE ${_built}.new "${_text}")
  file(COPY_FILE ${_built}.new ${_built} ONLY_IF_DIFFERENT)
  file(REMOVE ${_built}.new)
  install(FILES ${_built} DESTINATION .)
endfunction()
zeitel_windows_text(README.md README.txt)
zeitel_windows_text(CHANGELOG CHANGELOG.txt)
zeitel_windows_text(LICENSE LICENSE.txt)
