# Installs the build into a fresh staging prefix, as `cmake --install` would
# for a user: the programs are then run from the installed layout.
#   cmake -DBUILD_DIR=... -DPREFIX=... [-DCONFIG=...] -P StageInstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
set(_config)
if(CONFIG)
  set(_config --config "${CONFIG}")
endif()
execute_process(
  COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" ${_config}
  RESULT_VARIABLE _result)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "cmake --install into ${PREFIX} failed: ${_result}")
endif()
