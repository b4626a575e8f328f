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

# add_program(<name> <sources>...): one program of programs.list, built to
# bin/<name>, on Windows with its icon and version information, in the browser
# as bin/<name>.js with its console (cmake/web.cmake). Nothing else goes in bin/.
set(PROGRAM_FOLDER ${CMAKE_BINARY_DIR}/bin)
function(add_program name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE project_options)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROGRAM_FOLDER})
  if(WIN32)
    add_windows_resources(${name})
  endif()
  if(EMSCRIPTEN AND name IN_LIST CONSOLE_PROGRAMS)
    add_web_console(${name})
  endif()
endfunction()

# add_tool(<name> <sources>...): a program that makes files of the project
# (pictures, icons), built to tools/<name>.
function(add_tool name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE project_options)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
endfunction()

# Refuses a build whose bin/ would hold anything but programs of programs.list.
function(check_program_folder)
  set(in_bin "")
  set(directories ${PROJECT_SOURCE_DIR})
  while(directories)
    list(POP_FRONT directories directory)
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    list(APPEND directories ${subdirectories})
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      get_target_property(folder ${target} RUNTIME_OUTPUT_DIRECTORY)
      if(type STREQUAL "EXECUTABLE" AND folder STREQUAL PROGRAM_FOLDER)
        list(APPEND in_bin ${target})
      endif()
    endforeach()
  endwhile()
  list(REMOVE_ITEM in_bin ${PROGRAMS})
  if(in_bin)
    message(FATAL_ERROR "bin/ would hold ${in_bin}, which programs.list does not name: "
                        "bin/ is for the programs (add_program), test drivers go to test-drivers/, tools to tools/ (add_tool)")
  endif()
endfunction()

# theme_icon(<program> <variable>): the name of the program's icon in the
# desktop's icon theme (packaging/icons): a windowed program's own, and one
# for all the console exercises.
function(theme_icon program variable)
  if(program IN_LIST CONSOLE_PROGRAMS)
    set(${variable} org.example.teaching_programs.console PARENT_SCOPE)
  else()
    set(${variable} org.example.teaching_programs.${program} PARENT_SCOPE)
  endif()
endfunction()

# pupil_sources(<program> <variable>): the source files given to the pupils: a
# console program's one file; a windowed program's engine, window unit, icon
# and entry routine.
function(pupil_sources program variable)
  if(program IN_LIST CONSOLE_PROGRAMS)
    set(${variable} ${CONSOLE_SOURCE_${program}} PARENT_SCOPE)
    return()
  endif()
  get_target_property(engine ${program}_engine SOURCES)
  string(REGEX REPLACE "\\.cpp$" "" engine "${engine}")
  set(dir ${PROJECT_SOURCE_DIR}/${program})
  set(${variable} ${dir}/${engine}.h ${dir}/${engine}.cpp ${dir}/Unit1.h ${dir}/Unit1.cpp ${dir}/mainicon.h
                  ${dir}/mainicon.cpp ${dir}/${program}.cpp
      PARENT_SCOPE)
endfunction()
