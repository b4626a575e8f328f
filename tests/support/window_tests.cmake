# add_window_test(<target> <prefix> [DPI <n>...] [WM]): every test case of a
# GoogleTest program that opens windows, each run alone on a virtual display
# of its own (with_xvfb), so that they can run side by side. Links the window
# driver. DPI gives the display's density (96 when not given); with several,
# the one program runs at each of them, its cases named <prefix><n>. for the
# density n. The test reads the density it runs at from WINDOW_TEST_DPI
# (TestDensity() in design_density.h). WM runs the cases under a window
# manager, as on a pupil's desktop.
set(WITH_XVFB ${CMAKE_CURRENT_LIST_DIR}/with_xvfb)

function(add_window_test target prefix)
  cmake_parse_arguments(arg "WM" "" "DPI" ${ARGN})
  if(NOT arg_DPI)
    set(arg_DPI 96)
  endif()
  # The display's density comes from the test's environment, so that one
  # program can be run at several.
  set(options "")
  if(arg_WM)
    set(options " -wm")
  endif()
  set(display sh -c "exec \"$0\" -dpi \"\${WINDOW_TEST_DPI:-96}\"${options} \"$@\"" ${WITH_XVFB})
  target_link_libraries(${target} PRIVATE window_driver)
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "${display}")
  list(LENGTH arg_DPI densities)
  foreach(dpi IN LISTS arg_DPI)
    set(name_prefix ${prefix})
    if(densities GREATER 1)
      string(APPEND name_prefix "${dpi}.")
    endif()
    gtest_discover_tests(${target} TEST_PREFIX ${name_prefix} DISCOVERY_MODE PRE_TEST
                         PROPERTIES TIMEOUT 60 ENVIRONMENT WINDOW_TEST_DPI=${dpi})
  endforeach()
endfunction()
