# The browser build's own tests: the layer's conversions and the engines,
# built against GoogleTest from Debian's sources and run under Node, to
# test-drivers/<name>.js. The Linux build runs them (tests/support/web_tests.cmake
# tells it where they are), beside the tests of the pages in Chromium.
include(CTest)
if(NOT BUILD_TESTING)
  return()
endif()
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(target gtest gtest_main)
  target_compile_options(${target} PRIVATE -fexceptions)
endforeach()
include(GoogleTest)

# add_node_test(<name> <target> <arguments>...): a test program run under Node.
find_program(NODE node REQUIRED)
function(add_node_test name target)
  add_test(NAME web.${name} COMMAND ${NODE} --no-experimental-fetch $<TARGET_FILE:${target}> ${ARGN})
endfunction()
