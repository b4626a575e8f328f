# add_window_test(<target> <prefix> [DPI <n>] [WM]): every test case of a
# GoogleTest program that opens windows, each run alone on a virtual display
# of its own (with_xvfb), so that they can run side by side. Links the window
# driver. WM runs them under a window manager, as on a pupil's desktop.
set(WITH_XVFB ${CMAKE_CURRENT_LIST_DIR}/with_xvfb)

function(add_window_test target prefix)
  cmake_parse_arguments(arg "WM" "DPI" "" ${ARGN})
  if(NOT arg_DPI)
    set(arg_DPI 96)
  endif()
  set(display "${WITH_XVFB};-dpi;${arg_DPI}")
  if(arg_WM)
    string(APPEND display ";-wm")
  endif()
  target_link_libraries(${target} PRIVATE window_driver)
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "${display}")
  gtest_discover_tests(${target} TEST_PREFIX ${prefix} DISCOVERY_MODE PRE_TEST
                       PROPERTIES TIMEOUT 60)
endfunction()
