# Tests of the Windows build under Wine, from the Linux build. They run when
# the build is told where the Windows build's programs are:
#   cmake -S . -B build -DWINDOWS_BIN=<absolute path of build-windows/bin>
# Every such test names the fixture "wine" (FIXTURES_REQUIRED wine), which
# makes one Wine prefix for the whole ctest run and ends its server at the
# end, also when a test failed; the test runs a program as
#   ${WINE_RUN} <program.exe> [arguments...]
# Every test under Wine, fixtures included, has the label "wine", by which
# script/test leaves them out when nothing they use has changed.
set(WINDOWS_BIN "" CACHE PATH "The Windows build's bin folder, whose programs are tested under Wine")
set(WINE_DIR ${CMAKE_BINARY_DIR}/wine)
set(WINE_RUN ${WINE_DIR}/run)

get_property(wine_fixture_made GLOBAL PROPERTY WINE_FIXTURE_MADE)
if(WINDOWS_BIN AND NOT wine_fixture_made)
  set_property(GLOBAL PROPERTY WINE_FIXTURE_MADE TRUE)
  set(with_wine ${PROJECT_SOURCE_DIR}/tests/support/with_wine)
  add_test(NAME windows.wine_start COMMAND ${with_wine} start ${WINE_DIR})
  set_tests_properties(windows.wine_start PROPERTIES FIXTURES_SETUP wine TIMEOUT 120 LABELS wine)
  add_test(NAME windows.wine_stop COMMAND ${with_wine} stop ${WINE_DIR})
  set_tests_properties(windows.wine_stop PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60 LABELS wine)
endif()
