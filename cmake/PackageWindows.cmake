# `make windows-package`: the ZIP and the installer of the Windows programs,
# both made from one staged install tree with the programs stripped, so the
# two always hold the same files:
#   build/windows/zeitel-VERSION-win64.zip        (packaging/folder_zip.py)
#   build/windows/zeitel-VERSION-win64-setup.exe  (NSIS: packaging/windows)
# Target windows_package makes both.
if(NOT TARGET zeitel OR NOT TARGET zeitel-calc)
  return()
endif()
find_program(ZEITEL_MAKENSIS makensis)
if(NOT ZEITEL_MAKENSIS)
  message(WARNING "makensis (Debian package nsis) not found: no Windows installer; "
    "scripts/bootstrap installs it")
  return()
endif()

set(_packaging ${PROJECT_BINARY_DIR}/packaging)
set(_stage ${_packaging}/stage)
set(_stamp ${_packaging}/stage.stamp)
set(_files ${_packaging}/files.nsh)
set(_name zeitel-${PROJECT_VERSION}-win64)
set(ZEITEL_WINDOWS_ZIP ${PROJECT_BINARY_DIR}/${_name}.zip)
set(ZEITEL_WINDOWS_SETUP ${PROJECT_BINARY_DIR}/${_name}-setup.exe)
set(ZEITEL_WINDOWS_STAGE ${_stage})

# The stage is made again from nothing, so a file the install rules no longer
# name cannot linger in either package.
add_custom_command(OUTPUT ${_stamp} ${_files}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${_stage}
  COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${_stage} --strip
  COMMAND ${CMAKE_COMMAND} -DSTAGE=${_stage} -DOUT=${_files}
    -P ${PROJECT_SOURCE_DIR}/packaging/windows/NsisFiles.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${_stamp}
  DEPENDS zeitel zeitel-calc ${PROJECT_BINARY_DIR}/cmake_install.cmake
    ${PROJECT_SOURCE_DIR}/resources/help/zeitel.html
    ${_packaging}/README.txt ${_packaging}/CHANGELOG.txt ${_packaging}/LICENSE.txt
    ${PROJECT_SOURCE_DIR}/packaging/windows/NsisFiles.cmake
  COMMENT "Staging the Windows programs, stripped"
  VERBATIM)

# The ZIP packed as the web site's is (packaging/folder_zip.py): entries in
# order, one fixed time, plain modes, no owner, so that it is the same bytes
# on every build of the same sources.
add_custom_command(OUTPUT ${ZEITEL_WINDOWS_ZIP}
  COMMAND ${ZEITEL_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/packaging/folder_zip.py
    --site ${_stage} --folder ${_name} --output ${ZEITEL_WINDOWS_ZIP}
  DEPENDS ${_stamp} ${PROJECT_SOURCE_DIR}/packaging/folder_zip.py
  COMMENT "ZIP: ${_name}.zip"
  VERBATIM)

# The program's own icon, which resources/windows makes for zeitel.exe (so
# it is there once zeitel is built, which the stage waits for).
set(_icon)
if(TARGET zeitel_windows_resources)
  set(_icon -DICON=${PROJECT_BINARY_DIR}/resources/windows/zeitel.ico)
endif()
set(_nsi ${PROJECT_SOURCE_DIR}/packaging/windows/zeitel.nsi)
add_custom_command(OUTPUT ${ZEITEL_WINDOWS_SETUP}
  COMMAND ${ZEITEL_MAKENSIS} -V2 -WX -INPUTCHARSET UTF8 -DVERSION=${PROJECT_VERSION}
    -DFILES=${_files} -DOUTFILE=${ZEITEL_WINDOWS_SETUP} ${_icon} ${_nsi}
  DEPENDS ${_stamp} ${_files} ${_nsi}
  COMMENT "Installer: ${_name}-setup.exe"
  VERBATIM)

add_custom_target(windows_package DEPENDS ${ZEITEL_WINDOWS_ZIP} ${ZEITEL_WINDOWS_SETUP})
