# Writes the installer's file list from the staged install tree, so that the
# installer and its uninstaller always name the same files as the install
# rules do, and nothing else.
#
#   cmake -DSTAGE=DIR -DOUT=files.nsh -P NsisFiles.cmake
#
# ZEITEL_INSTALL_FILES puts every file of DIR under $INSTDIR;
# ZEITEL_UNINSTALL_FILES deletes them and then their folders, deepest first,
# each only when it is empty.
if(NOT IS_DIRECTORY "${STAGE}" OR NOT OUT)
  message(FATAL_ERROR "NsisFiles.cmake needs -DSTAGE=DIR (a folder) and -DOUT=FILE")
endif()

file(GLOB_RECURSE _files RELATIVE "${STAGE}" LIST_DIRECTORIES false "${STAGE}/*")
list(SORT _files)
if(NOT _files)
  message(FATAL_ERROR "${STAGE} holds no files to install")
endif()

# NSIS reads $ as the start of a variable, and no install rule of ours names
# such a file.
foreach(_file ${_files})
  if(_file MATCHES "[$\"]")
    message(FATAL_ERROR "${_file}: a name with $ or \" cannot go into the installer")
  endif()
endforeach()

# A path under $INSTDIR in NSIS's writing.
function(nsis_path out relative)
  string(REPLACE "/" "\\" relative "${relative}")
  if(relative STREQUAL "")
    set(${out} "$INSTDIR" PARENT_SCOPE)
  else()
    set(${out} "$INSTDIR\\${relative}" PARENT_SCOPE)
  endif()
endfunction()

set(_install "!macro ZEITEL_INSTALL_FILES\n")
set(_uninstall "!macro ZEITEL_UNINSTALL_FILES\n")
set(_dirs)
set(_current "<none>")
foreach(_file ${_files})
  get_filename_component(_dir "${_file}" DIRECTORY)
  if(NOT _dir STREQUAL _current)
    nsis_path(_target "${_dir}")
    string(APPEND _install "  SetOutPath \"${_target}\"\n")
    set(_current "${_dir}")
  endif()
  string(APPEND _install "  File \"${STAGE}/${_file}\"\n")
  nsis_path(_target "${_file}")
  string(APPEND _uninstall "  Delete \"${_target}\"\n")
  while(NOT _dir STREQUAL "")
    list(APPEND _dirs "${_dir}")
    get_filename_component(_dir "${_dir}" DIRECTORY)
  endwhile()
endforeach()

# Deepest first: a folder sorts after the folders that hold it.
list(REMOVE_DUPLICATES _dirs)
list(SORT _dirs)
list(REVERSE _dirs)
foreach(_dir ${_dirs})
  nsis_path(_target "${_dir}")
  string(APPEND _uninstall "  RMDir \"${_target}\"\n")
endforeach()
string(APPEND _install "!macroend\n")
string(APPEND _uninstall "!macroend\n")
file(WRITE "${OUT}" "; Written by NsisFiles.cmake from ${STAGE}\n${_install}${_uninstall}")
