# Run by CPack (CPACK_POST_BUILD_SCRIPTS) on the Debian package it made: the
# same package packed again by dpkg-deb, the way Debian's own packages are
# packed, so that the same sources give the same bytes. CPack's archives
# carry the time of the build (ar members, gzip headers, tar entries) and
# whatever modes the staging got from the builder's umask. Here every
# folder is 0755, every file 0755 or 0644 by whether it was executable,
# every entry root's, and every time SOURCE_DATE_EPOCH (the last commit's,
# from `make release`) when it is set; dpkg-deb orders the entries itself
# and uses SOURCE_DATE_EPOCH for its own times.
find_program(_dpkg_deb dpkg-deb REQUIRED)
find_program(_find find REQUIRED)
find_program(_touch touch REQUIRED)

function(zeitel_run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE _result)
  if(NOT _result EQUAL 0)
    list(JOIN ARGN " " _command)
    message(FATAL_ERROR "${_command} failed: ${_result}")
  endif()
endfunction()

foreach(_deb ${CPACK_PACKAGE_FILES})
  if(NOT _deb MATCHES "\\.deb$")
    continue()
  endif()
  set(_tree ${_deb}.tree)
  file(REMOVE_RECURSE ${_tree})
  zeitel_run(${_dpkg_deb} --raw-extract ${_deb} ${_tree})
  zeitel_run(${_find} ${_tree} -type d -exec chmod 0755 {} +)
  zeitel_run(${_find} ${_tree} -type f -perm /0111 -exec chmod 0755 {} +)
  zeitel_run(${_find} ${_tree} -type f ! -perm /0111 -exec chmod 0644 {} +)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    zeitel_run(${_find} ${_tree} -exec ${_touch} --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH} {} +)
  endif()
  file(REMOVE ${_deb})
  zeitel_run(${_dpkg_deb} --root-owner-group -Zgzip -z9 --build ${_tree} ${_deb})
  file(REMOVE_RECURSE ${_tree})
endforeach()
