# The browser build's own tests: the layer's conversions and the engines,
# built against GoogleTest from Debian's sources, to test-drivers/<name>.js.
# The Linux build runs them under Node (tests/support/web_window_tests.cmake),
# beside the tests of the pages in Chromium.
include(CTest)
if(NOT BUILD_TESTING)
  return()
endif()
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(target gtest gtest_main)
  target_compile_options(${target} PRIVATE -fexceptions)
endforeach()
