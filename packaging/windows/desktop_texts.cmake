# Until the program list carries them: each program's Polish name and
# description, PROGRAM_NAME_PL_<program> and PROGRAM_COMMENT_PL_<program>,
# read from its desktop entry.
function(read_polish_texts)
  foreach(program IN LISTS PROGRAMS)
    set(entry ${PROJECT_SOURCE_DIR}/packaging/desktop/${program}.desktop.in)
    file(STRINGS ${entry} name REGEX "^Name\\[pl\\]=" ENCODING UTF-8 LIMIT_COUNT 1)
    file(STRINGS ${entry} comment REGEX "^Comment\\[pl\\]=" ENCODING UTF-8 LIMIT_COUNT 1)
    if(NOT name OR NOT comment)
      message(FATAL_ERROR "${entry}: no Name[pl] or Comment[pl]")
    endif()
    string(REGEX REPLACE "^[^=]*=" "" name "${name}")
    string(REGEX REPLACE "^[^=]*=" "" comment "${comment}")
    set(PROGRAM_NAME_PL_${program} "${name}" PARENT_SCOPE)
    set(PROGRAM_COMMENT_PL_${program} "${comment}" PARENT_SCOPE)
  endforeach()
endfunction()
read_polish_texts()
