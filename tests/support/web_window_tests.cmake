# The browser build's tests that the Linux build runs when it is told where
# that build's programs are (WEB_BIN, tests/support/web_tests.cmake): the test
# programs it built to test-drivers/, under Node, and the windowed programs'
# pages of the site in headless Chromium (tests/web/window_test.py).
include(${CMAKE_CURRENT_LIST_DIR}/web_tests.cmake)
find_program(NODE NAMES node nodejs)

# add_node_test(<name> <test program> <arguments>...)
function(add_node_test name driver)
  if(NOT WEB_BIN)
    return()
  endif()
  get_filename_component(web_build ${WEB_BIN} DIRECTORY)
  add_test(NAME web.${name} COMMAND ${NODE} --no-experimental-fetch ${web_build}/test-drivers/${driver}.js ${ARGN})
  set_tests_properties(web.${name} PROPERTIES LABELS web)
endfunction()

# add_page_test(<program> <test class of window_test.py>)
function(add_page_test program class)
  if(NOT WEB_BIN)
    return()
  endif()
  add_test(NAME web.window.${program} COMMAND ${WITH_BROWSER} ${PROJECT_SOURCE_DIR}/tests/web/window_test.py ${WEB_SITE}
                                              $<TARGET_FILE:window_cases_json> ${class})
  set_tests_properties(web.window.${program} PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 LABELS web)
endfunction()
