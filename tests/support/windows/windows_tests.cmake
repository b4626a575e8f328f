# The window tests of the Windows build, run from the Linux build under Wine.
# WINDOWS_BIN names the cross build's bin folder (build-windows/bin); without
# it there are none. Each DPI has a Wine prefix of its own, made once per
# ctest run by a fixture; each test case copies it (in_wine_prefix), so that
# cases run side by side, each on a display of its own.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/../wine_tests.cmake)
find_program(WINE64 wine64 PATHS /usr/lib/wine)

if(WINDOWS_BIN AND WINE64)
  foreach(dpi 96 144 168 192)
    set(prefix ${PROJECT_BINARY_DIR}/wine-prefix-${dpi})
    add_test(NAME windows.make_wine_prefix_${dpi}
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/make_wine_prefix ${prefix} ${dpi})
    set_tests_properties(windows.make_wine_prefix_${dpi} PROPERTIES
      FIXTURES_SETUP wine_prefix_${dpi} FIXTURES_REQUIRED polish_locale ENVIRONMENT "WINE=${WINE64}" TIMEOUT 120 LABELS wine)
  endforeach()
endif()

# add_windows_window_test(<target> <prefix> [DPI <n>] [WM] [FILTER <gtest filter>]):
# every test case of a GoogleTest program that drives a program of the
# Windows build (ExternalProgram), each alone on a virtual display of its own
# under Wine; FILTER leaves out the cases that only Linux has. Each counts as
# two processors: Wine's server and the program run beside the test.
function(add_windows_window_test target prefix)
  cmake_parse_arguments(arg "WM" "DPI;FILTER" "" ${ARGN})
  if(NOT arg_DPI)
    set(arg_DPI 96)
  endif()
  # Wine runs as in a Polish classroom (its decimal comma, its texts), in the
  # Polish locale the layer's tests build.
  set(locales ${PROJECT_BINARY_DIR}/platform/tests/locales)
  set(here ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set(display "env;WINE=${WINE64};WINDOWS_PROBE=${WINDOWS_BIN}/../tools/windows_probe.exe")
  string(APPEND display ";LOCPATH=${locales};LC_ALL=pl_PL.UTF-8;WINDOW_TEST_DPI=${arg_DPI}")
  string(APPEND display ";${PROJECT_SOURCE_DIR}/tests/support/with_xvfb;-persist;-dpi;${arg_DPI}")
  if(arg_WM)
    string(APPEND display ";-wm")
  endif()
  string(APPEND display ";${here}/in_wine_prefix;${PROJECT_BINARY_DIR}/wine-prefix-${arg_DPI}")
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "${display}")
  set(extra "")
  if(arg_FILTER)
    set(extra TEST_FILTER ${arg_FILTER})
  endif()
  gtest_discover_tests(${target} TEST_PREFIX ${prefix} DISCOVERY_MODE PRE_TEST ${extra}
    PROPERTIES TIMEOUT 120 FIXTURES_REQUIRED wine_prefix_${arg_DPI} PROCESSORS 2 LABELS wine)
endfunction()

# add_windows_tests(<name> <source> [DPI <n>...] [FILTER <gtest filter>]
#                   [DEFINITIONS <d>...] [LIBRARIES <l>...]):
# a test program that drives a program of the Windows build, built from
# <source>, its cases run without a window manager and under one, as
# windows[.wm].<name>.* at 96 pixels per inch; with DPI, at each density
# given, as windows[.wm].<name>_<dpi>.*. FILTER as for add_windows_window_test.
function(add_windows_tests name source)
  cmake_parse_arguments(arg "" "FILTER" "DPI;DEFINITIONS;LIBRARIES" ${ARGN})
  set(densities ${arg_DPI})
  if(NOT densities)
    set(densities 96)
  endif()
  set(filter "")
  if(arg_FILTER)
    set(filter FILTER ${arg_FILTER})
  endif()
  foreach(dpi ${densities})
    set(suffix "")
    if(arg_DPI)
      set(suffix _${dpi})
    endif()
    foreach(wm "" WM)
      if(wm)
        set(prefix windows.wm)
        set(target windows_wm_${name}${suffix}_test)
      else()
        set(prefix windows)
        set(target windows_${name}${suffix}_test)
      endif()
      add_executable(${target} ${source})
      target_compile_definitions(${target} PRIVATE ${arg_DEFINITIONS})
      target_link_libraries(${target} PRIVATE external_program ${arg_LIBRARIES} GTest::gtest_main project_options)
      add_windows_window_test(${target} ${prefix}.${name}${suffix}. DPI ${dpi} ${wm} ${filter})
    endforeach()
  endforeach()
endfunction()
