# Builds the native programs that the web build's zeitel-calc is compared
# with, in the native build BUILD of the sources SOURCE (the default preset's
# folder): configured there first when it is not yet, brought up to date when
# it is, so that both builds are of the same sources.
#   cmake -DSOURCE=... -DBUILD=... -DJOBS=N -P NativeCalc.cmake
if(NOT EXISTS ${BUILD}/CMakeCache.txt)
  message(STATUS "Configuring the native build in ${BUILD}")
  execute_process(COMMAND ${CMAKE_COMMAND} --preset default -B ${BUILD}
    WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "configuring the native build in ${BUILD} failed")
  endif()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} -j ${JOBS}
    --target zeitel-calc window_case_scripts
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "building the native zeitel-calc in ${BUILD} failed")
endif()
