# Building with Debian's Emscripten (em++ 3.1.6) for node and the browser.
# Debian's own platform file does the compiler set-up; this adds what its
# defaults get wrong on a current machine. The project's settings for such a
# build (link options, the number-conversion library) are in cmake/Web.cmake.
execute_process(COMMAND em-config EMSCRIPTEN_ROOT
  OUTPUT_VARIABLE _zeitel_em_root OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _zeitel_em_rc)
if(NOT _zeitel_em_rc EQUAL 0 OR NOT EXISTS ${_zeitel_em_root}/cmake/Modules/Platform/Emscripten.cmake)
  message(FATAL_ERROR "Emscripten not found (em-config EMSCRIPTEN_ROOT); scripts/bootstrap installs it")
endif()
include(${_zeitel_em_root}/cmake/Modules/Platform/Emscripten.cmake)

# Test programs run under node as it stands: emcmake would add
# --experimental-wasm-threads, which node 20 refuses. The programs are linked
# so that plain node runs them (cmake/Web.cmake).
find_program(ZEITEL_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ZEITEL_NODE} CACHE FILEPATH "Runs this build's programs" FORCE)

# An optimising link runs Emscripten's acorn-optimizer.js, which needs
# Debian's node-acorn; a node from another vendor does not look in Debian's
# module folder by itself. The launcher also makes node programs executable.
find_path(ZEITEL_NODE_MODULES acorn/package.json PATHS /usr/share/nodejs /usr/lib/nodejs
  NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
if(NOT ZEITEL_NODE_MODULES)
  message(FATAL_ERROR "node's acorn module not found; scripts/bootstrap installs node-acorn")
endif()
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/web/link-launcher ${ZEITEL_NODE_MODULES})
