# Windows resources of each program, built with windres: the icon MAINICON
# and the version information (the project's version, the program's Polish
# name and description).
enable_language(RC)

# The icon writer runs while building, so it is built by this machine's own
# compiler, not the cross compiler.
find_program(HOST_CXX NAMES c++ g++ REQUIRED)
set(ICON_WRITER_DIR ${PROJECT_SOURCE_DIR}/packaging/icons)

# windows_icon(<name> <folder> <variable>): the Windows icon <name>.ico,
# written from the MAINICON that <folder>/mainicon.cpp defines, its path in
# <variable>; the target <name>_ico writes it. Each icon is written once,
# however many programs carry it.
function(windows_icon name folder variable)
  set(ico ${CMAKE_BINARY_DIR}/icons/${name}.ico)
  if(NOT TARGET ${name}_ico)
    set(tool ${CMAKE_BINARY_DIR}/icons/write_ico_${name})
    set(sources ${ICON_WRITER_DIR}/write_ico.cpp ${ICON_WRITER_DIR}/xpm.cpp ${ICON_WRITER_DIR}/ico.cpp
                ${folder}/mainicon.cpp)
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/icons)
    add_custom_command(OUTPUT ${ico}
                       COMMAND ${HOST_CXX} -std=c++20 -O1 -Wall -Wextra -I${ICON_WRITER_DIR} -I${folder}
                               -o ${tool} ${sources}
                       COMMAND ${tool} ${ico}
                       DEPENDS ${sources} ${ICON_WRITER_DIR}/ico.h ${ICON_WRITER_DIR}/xpm.h ${folder}/mainicon.h
                       COMMENT "Writing the Windows icon ${name}.ico")
    add_custom_target(${name}_ico DEPENDS ${ico})
  endif()
  set(${variable} ${ico} PARENT_SCOPE)
endfunction()

# add_windows_resources(<program> [<target>]): the program's .rc, built into
# it, or into <target>, which stands for it (its launcher). The console
# exercises share the icon of their menu entries; a windowed program carries
# the MAINICON of its own folder.
function(add_windows_resources program)
  set(target ${program})
  if(ARGC GREATER 1)
    set(target ${ARGV1})
  endif()
  if(program IN_LIST CONSOLE_PROGRAMS)
    windows_icon(console ${PROJECT_SOURCE_DIR}/packaging/icons/console RC_ICON)
    set(icon_target console_ico)
  else()
    windows_icon(${program} ${PROJECT_SOURCE_DIR}/${program} RC_ICON)
    set(icon_target ${program}_ico)
  endif()
  set(RC_PROGRAM ${program})
  # A quotation mark is doubled in a resource string.
  string(REPLACE "\"" "\"\"" RC_NAME "${PROGRAM_NAME_PL_${program}}")
  string(REPLACE "\"" "\"\"" RC_DESCRIPTION "${PROGRAM_COMMENT_PL_${program}}")
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${program}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${RC_ICON})
  add_dependencies(${target} ${icon_target})
endfunction()
