# Which backends of the framework this build has, decided here and nowhere
# else; the framework, the programs and the tests read ZEITEL_BACKENDS and
# ZEITEL_DESKTOP_BACKEND.
# - headless: always (zeitel-calc, most tests);
# - qt: on Linux, unless ZEITEL_BUILD_QT is OFF;
# - win32: when building for Windows (mingw-w64);
# - web: the browser backend, when building with Emscripten.
# ZEITEL_DESKTOP_BACKEND is the one the windowed program `zeitel` runs on,
# or none; the page program (app/zeitel-web) runs on web.
set(ZEITEL_BACKENDS headless)
if(WIN32)
  list(APPEND ZEITEL_BACKENDS win32)
  set(ZEITEL_DESKTOP_BACKEND win32)
elseif(EMSCRIPTEN)
  list(APPEND ZEITEL_BACKENDS web)
  set(ZEITEL_DESKTOP_BACKEND none)
elseif(ZEITEL_BUILD_QT)
  list(APPEND ZEITEL_BACKENDS qt)
  set(ZEITEL_DESKTOP_BACKEND qt)
else()
  set(ZEITEL_DESKTOP_BACKEND none)
endif()
message(STATUS "Zeitel backends: ${ZEITEL_BACKENDS}; the desktop program on ${ZEITEL_DESKTOP_BACKEND}")
