# Every layer sees its own headers and those of the layers below it, and
# nothing else: a library's include root is a folder of its own in the
# build, made at configure time, holding links to only its own source
# folders (or files) under their paths from the source root. A target that
# links the library gets its root, so `#include "core/CTimeValue.h"`
# resolves only where zeitel_core is linked, and an include that points up
# fails to compile (tests/layering shows it).
set(ZEITEL_INCLUDE_ROOTS ${PROJECT_BINARY_DIR}/include)

# zeitel_include_root(target PATH...): the root of target holds PATH...
# (folders or files, relative to the source root).
function(zeitel_include_root target)
  set(root ${ZEITEL_INCLUDE_ROOTS}/${target})
  foreach(path ${ARGN})
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${path})
      message(FATAL_ERROR "zeitel_include_root(${target}): no ${path} in the sources")
    endif()
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
