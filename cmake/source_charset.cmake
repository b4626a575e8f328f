# The windowed programs' sources are UTF-8, and the layer takes their texts as
# 8-bit Windows-1250. GCC converts the string literals as it compiles: a
# Polish letter typed in a literal becomes its Windows-1250 byte, and an
# escape such as "\xF3" stays the byte it names. These are the flags, read by
# the build (use_source_charset), by the pupils' copies' Makefile and by the
# Windows packages' build files.
set(SOURCE_CHARSET_FLAGS -finput-charset=UTF-8 -fexec-charset=CP1250)
string(JOIN " " SOURCE_CHARSET_FLAGS_TEXT ${SOURCE_CHARSET_FLAGS})

# A compiler that cannot convert literals (clang, and so emscripten) keeps
# them UTF-8; the layer is then built with this definition and reads each
# program text as UTF-8 where it is well formed, else as Windows-1250.
set(SOURCE_CHARSET_UTF8_DEFINITION VCL_UTF8_LITERALS)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(SOURCE_CHARSET_CONVERTS ON)
else()
  set(SOURCE_CHARSET_CONVERTS OFF)
endif()

# use_source_charset(<target>...): a target of the pupils' sources, whose
# literals are the program's texts.
function(use_source_charset)
  if(SOURCE_CHARSET_CONVERTS)
    foreach(target IN LISTS ARGN)
      target_compile_options(${target} PRIVATE ${SOURCE_CHARSET_FLAGS})
    endforeach()
  endif()
endfunction()

# use_source_charset_in_layer(<target>): the layer's conversions, told how the
# programs' literals come.
function(use_source_charset_in_layer target)
  if(NOT SOURCE_CHARSET_CONVERTS)
    target_compile_definitions(${target} PRIVATE ${SOURCE_CHARSET_UTF8_DEFINITION})
  endif()
endfunction()
