# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) on the staged tree of the Debian
# package, after debian-copyright.cmake: what Debian wants beyond what
# `cmake --install` puts in place. The manual pages and the changelog are
# compressed with gzip -9n (the most compression, and no name or time stamp
# in the file, so that the same sources give the same package), and
# lintian's overrides for this package go where lintian reads them. The
# programs, stripped already, lose the compiler's notes as well, as Debian's
# own dh_strip takes them out.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return() # the source package: nothing of Debian's to add
endif()
set(_usr ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
find_program(_gzip gzip REQUIRED)

file(GLOB _programs ${_usr}/bin/*)
foreach(_program ${_programs})
  execute_process(COMMAND ${CPACK_ZEITEL_STRIP} --remove-section=.comment
    --remove-section=.note ${_program} RESULT_VARIABLE _result)
  if(NOT _result EQUAL 0)
    message(FATAL_ERROR "${CPACK_ZEITEL_STRIP} on ${_program} failed: ${_result}")
  endif()
endforeach()

file(GLOB _pages ${_usr}/share/man/man*/*)
if(NOT _pages)
  message(FATAL_ERROR "no manual pages in ${_usr}/share/man")
endif()
set(_changelog ${_usr}/share/doc/${CPACK_PACKAGE_NAME}/changelog)
if(NOT EXISTS ${_changelog})
  message(FATAL_ERROR "no changelog at ${_changelog}")
endif()
foreach(_file ${_pages} ${_changelog})
  execute_process(COMMAND ${_gzip} -9nf ${_file} RESULT_VARIABLE _result)
  if(NOT _result EQUAL 0)
    message(FATAL_ERROR "gzip -9n ${_file} failed: ${_result}")
  endif()
endforeach()

# file(COPY_FILE), not file(INSTALL), which would put DESTDIR in front.
file(MAKE_DIRECTORY ${_usr}/share/lintian/overrides)
# Its mode as Debian wants it, whatever the source file's is (0664 in a tree
# from `git archive`).
file(COPY_FILE ${CPACK_ZEITEL_LINTIAN_OVERRIDES}
  ${_usr}/share/lintian/overrides/${CPACK_PACKAGE_NAME})
file(CHMOD ${_usr}/share/lintian/overrides/${CPACK_PACKAGE_NAME}
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
