# Options shared by every target: warnings, and the sanitizers when asked for.
add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE -Wall -Wextra)
if(SANITIZE)
  target_compile_options(project_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
  # Every executable carries the leak suppressions, whoever runs it.
  target_sources(project_options INTERFACE
    $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/lsan_suppressions.cpp>)
endif()

# add_program(<name> <sources>...): one program, built to bin/<name>; on
# Windows with its icon and version information.
function(add_program name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE project_options)
  if(WIN32)
    add_windows_resources(${name})
  endif()
endfunction()

# pupil_sources(<program> <variable>): the source files given to the pupils: a
# console program's one file; a windowed program's engine, window unit and
# entry routine.
function(pupil_sources program variable)
  if(program IN_LIST CONSOLE_PROGRAMS)
    set(${variable} ${CONSOLE_SOURCE_${program}} PARENT_SCOPE)
    return()
  endif()
  get_target_property(engine ${program}_engine SOURCES)
  string(REGEX REPLACE "\\.cpp$" "" engine "${engine}")
  set(dir ${PROJECT_SOURCE_DIR}/${program})
  set(${variable} ${dir}/${engine}.h ${dir}/${engine}.cpp ${dir}/Unit1.h ${dir}/Unit1.cpp ${dir}/${program}.cpp
      PARENT_SCOPE)
endfunction()
