# The tests in headless Chromium (web build only; see tests/web/README.md).
# Every such test needs the fixture web_browser: web_browser_ready checks
# Chromium and playwright-core before the first, web_nothing_left checks
# after the last that none left a process behind (tests/web/CMakeLists.txt).
# Each carries ZEITEL_WEB_TESTS=<this build folder> in its environment, and
# so does every process it starts, which is how that check finds this
# build's processes and no other worktree's.

set(ZEITEL_WEB_TESTS_DIR ${CMAKE_CURRENT_LIST_DIR})

# The main() of every browser GoogleTest program, in place of gtest_main's
# (BrowserGtestMain.cpp says why).
add_library(zeitel_browser_gtest_main STATIC ${ZEITEL_WEB_TESTS_DIR}/BrowserGtestMain.cpp)
target_link_libraries(zeitel_browser_gtest_main PUBLIC GTest::gtest PRIVATE zeitel_options)

# The properties every browser test shares. TIMEOUT: CTest's limit; the
# session's own (ZEITEL_WEB_TIMEOUT) is 10 s shorter, so that it ends
# Chromium itself and says so.
function(_zeitel_browser_test_properties name timeout)
  math(EXPR _session_timeout "${timeout} - 10")
  set_tests_properties(${name} PROPERTIES
    FIXTURES_REQUIRED web_browser
    TIMEOUT ${timeout}
    ENVIRONMENT "ZEITEL_WEB_TESTS=${CMAKE_BINARY_DIR};ZEITEL_WEB_TIMEOUT=${_session_timeout};ZEITEL_ARTIFACTS=${PROJECT_SOURCE_DIR}/build/artifacts;ZEITEL_WEB_BUILD=${CMAKE_BINARY_DIR}")
endfunction()

# zeitel_browser_gtest(target [ARGS arg...] [TIMEOUT seconds] [PAGE template])
# A GoogleTest program run in a page in headless Chromium, as one test named
# after the target, labels web and browser. The target links its code and
# its libraries but no main(): this links GoogleTest with the main of
# zeitel_browser_gtest_main (never GTest::gtest_main), and links the target
# for the browser (zeitel_link_for_web, cmake/Web.cmake). Add -sASYNCIFY
# and the like with target_link_options, before or after this call. ARGS go
# to the program (--gtest_filter=...). PAGE: a page template of its own
# instead of tests/web/gtest-page.html.in (it must set up Module as that one
# does).
function(zeitel_browser_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT;PAGE" "ARGS")
  get_target_property(_libraries ${target} LINK_LIBRARIES)
  if(_libraries AND ("GTest::gtest_main" IN_LIST _libraries OR "gtest_main" IN_LIST _libraries))
    message(FATAL_ERROR "${target}: a browser GoogleTest program links no gtest_main "
      "(zeitel_browser_gtest brings its own main)")
  endif()
  target_link_libraries(${target} PRIVATE zeitel_browser_gtest_main)
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 300)
  endif()
  if(NOT arg_PAGE)
    set(arg_PAGE ${ZEITEL_WEB_TESTS_DIR}/gtest-page.html.in)
  endif()
  zeitel_link_for_web(${target})
  set(ZEITEL_PAGE_TITLE ${target})
  set(ZEITEL_PROGRAM "$<TARGET_FILE_NAME:${target}>")
  configure_file(${arg_PAGE} ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.html.in @ONLY)
  file(GENERATE OUTPUT $<TARGET_FILE_DIR:${target}>/${target}.html
    INPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.html.in)
  add_test(NAME ${target}
    COMMAND ${ZEITEL_NODE} ${ZEITEL_WEB_TESTS_DIR}/browser-gtest.mjs
      $<TARGET_FILE_DIR:${target}>/${target}.html ${arg_ARGS})
  _zeitel_browser_test_properties(${target} ${arg_TIMEOUT})
  set_tests_properties(${target} PROPERTIES LABELS "web;browser")
endfunction()

# zeitel_web_node_test(file [NAME name] [LABELS label...] [TIMEOUT seconds]
#                      [ENVIRONMENT NAME=value...])
# A test file for node's test runner (node:test), run as one test named
# web_<file's stem> (or NAME), labels web, browser and LABELS, in the
# source folder. It finds the build in ZEITEL_WEB_BUILD, and its
# screenshots go to ZEITEL_ARTIFACTS. A relative file is taken from the
# calling folder.
function(zeitel_web_node_test file)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME;TIMEOUT" "LABELS;ENVIRONMENT")
  get_filename_component(_file ${file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT arg_NAME)
    get_filename_component(_stem ${_file} NAME)
    string(REGEX REPLACE "(\\.test)?\\.mjs$" "" _stem ${_stem})
    string(MAKE_C_IDENTIFIER ${_stem} _stem)
    set(arg_NAME web_${_stem})
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 300)
  endif()
  add_test(NAME ${arg_NAME}
    COMMAND ${ZEITEL_NODE} --test-reporter=tap ${_file}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  _zeitel_browser_test_properties(${arg_NAME} ${arg_TIMEOUT})
  set(_labels web browser ${arg_LABELS})
  set_tests_properties(${arg_NAME} PROPERTIES LABELS "${_labels}")
  if(arg_ENVIRONMENT)
    set_property(TEST ${arg_NAME} APPEND PROPERTY ENVIRONMENT ${arg_ENVIRONMENT})
  endif()
endfunction()

# zeitel_web_e2e(file ...): an end-to-end test file of tests/web/e2e, as
# zeitel_web_node_test with the label e2e.
function(zeitel_web_e2e file)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LABELS")
  zeitel_web_node_test(${file} LABELS e2e ${arg_LABELS} ${arg_UNPARSED_ARGUMENTS})
endfunction()
