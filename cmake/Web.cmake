# The project's settings for a build with Emscripten (the web preset, with
# the toolchain file cmake/emscripten.cmake).

# The web preset compiles for size (-Oz in CMakePresets.json): the page
# program's code is most of what a first visit loads, and -O2 made its
# WebAssembly a tenth larger gzipped for no cost of a key worth the bytes
# (bench/web.mjs measures both).

# Debian's prebuilt libc++ is not optimised: even std::string's one-line
# members are calls there, and the library's own copies of std::string
# (extern templates) made the window logic three times slower. Our code
# instantiates them itself, at our optimisation level.
add_compile_definitions(_LIBCPP_DISABLE_EXTERN_TEMPLATE)

# Every program of this build is, unless it says otherwise, a program for
# node: the command-line calculator and the test programs. Such a program
# reads and writes the host's files and standard streams byte for byte
# (NODERAWFS), sees the environment it is started in, ends with main()'s
# status (EXIT_RUNTIME), and compiles its WebAssembly at once rather than
# through fetch(), which node 18 and later have and cannot use on a path.
# Memory grows as needed (a long script outgrows the first 16 MiB). A page
# program sets its own LINK_OPTIONS instead (-sENVIRONMENT=web and so on).
set(ZEITEL_NODE_LINK_OPTIONS
  -sENVIRONMENT=node
  -sNODERAWFS=1
  -sEXIT_RUNTIME=1
  -sWASM_ASYNC_COMPILATION=0
  -sALLOW_MEMORY_GROWTH=1
  "SHELL:--pre-js ${CMAKE_CURRENT_LIST_DIR}/web/node-environment.js"
  "SHELL:--extern-pre-js ${CMAKE_CURRENT_LIST_DIR}/web/node-shebang.js")
add_link_options(${ZEITEL_NODE_LINK_OPTIONS})

# zeitel_link_for_web(target): links `target` as a page program instead:
# for the browser only, no host files, no shebang, main()'s status reported
# (EXIT_RUNTIME, for Module.onExit), memory that grows. It drops the node
# options above from the target's own and keeps whatever else it has, so
# that target_link_options() before or after this call (-sASYNCIFY,
# -sASYNCIFY_IMPORTS=..., --pre-js ...) stay.
set(ZEITEL_WEB_LINK_OPTIONS
  -sENVIRONMENT=web
  -sEXIT_RUNTIME=1
  -sALLOW_MEMORY_GROWTH=1)
function(zeitel_link_for_web target)
  get_target_property(_options ${target} LINK_OPTIONS)
  if(NOT _options)
    set(_options "")
  endif()
  list(REMOVE_ITEM _options ${ZEITEL_NODE_LINK_OPTIONS})
  set_property(TARGET ${target} PROPERTY LINK_OPTIONS ${ZEITEL_WEB_LINK_OPTIONS} ${_options})
endfunction()
