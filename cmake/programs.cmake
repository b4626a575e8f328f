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

# add_program(<name> <sources>...): one program, built to bin/<name>.
function(add_program name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE project_options)
endfunction()
