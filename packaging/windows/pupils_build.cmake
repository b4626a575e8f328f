# The pupils' own build on Windows, from the folders of kod/: each program's
# folder gets a zbuduj.bat that builds it with MinGW-w64's g++ and starts it;
# a windowed program's also a CMakeLists.txt. Both build it from its own
# files and the layer's Win32 sources and headers, which kod/platform/ holds:
# the files, include folders, definitions and libraries of the program's
# targets here, so the pupil's build follows the project's.

# The compile options of the pupils' builds: C++17, the level that GCC 8
# (Code::Blocks 20.03's compiler) knows, which the layer keeps to (the
# project's own build is C++20), and the warnings as the project's build has
# them. zbuduj.bat
# writes them on its "set FLAGS=" line, CMakeLists.txt one to a line. A
# windowed program's own files, not the layer's, also take its texts'
# character set (SOURCE_CHARSET_FLAGS), as in the project's build: on the
# .bat's "set CHARSET=" line, in CMakeLists.txt's CHARSET.
set(PUPIL_FLAGS -std=c++17 -O2 -Wall -Wextra)
list(JOIN PUPIL_FLAGS " " FLAGS)

set(pupil_templates ${CMAKE_CURRENT_SOURCE_DIR}/build_files)
set(CRLF "\r\n")

# pupil_path(<file> <program> <variable>): the file as the program's folder
# in kod/ names it: its own files by name, the layer's under ../platform.
function(pupil_path file program variable)
  file(RELATIVE_PATH in_program ${PROJECT_SOURCE_DIR}/${program} ${file})
  file(RELATIVE_PATH in_platform ${PROJECT_SOURCE_DIR}/platform ${file})
  if(NOT in_program MATCHES "^\\.\\./")
    set(${variable} ${in_program} PARENT_SCOPE)
  elseif(NOT in_platform MATCHES "^\\.\\./")
    string(REGEX REPLACE "/$" "" path ../platform/${in_platform})
    set(${variable} ${path} PARENT_SCOPE)
  else()
    message(FATAL_ERROR "${program}: the pupils' build would need ${file}, which kod/ does not hold")
  endif()
endfunction()

# codeblocks_project(<program> <type>): <program>.cbp in the program's folder
# of kod/, the same build for Code::Blocks, whose F9 builds and runs it; type
# 1 a console program, 0 a windowed one. It reads, as the folder names them:
# cbp_own (the program's own .cpp files; a windowed program's take CHARSET),
# cbp_layer (the layer's .cpp and .rc files), cbp_headers, cbp_includes,
# cbp_definitions, cbp_libraries and cbp_rc_includes.
function(codeblocks_project program type)
  set(PROGRAM ${program})
  set(TYPE ${type})
  set(tab "\t\t\t")
  set(COMPILER_LINES "")
  foreach(option IN LISTS PUPIL_FLAGS)
    string(APPEND COMPILER_LINES "${tab}<Add option=\"${option}\" />\n")
  endforeach()
  foreach(definition IN LISTS cbp_definitions)
    string(APPEND COMPILER_LINES "${tab}<Add option=\"-D${definition}\" />\n")
  endforeach()
  foreach(include IN LISTS cbp_includes)
    string(APPEND COMPILER_LINES "${tab}<Add directory=\"${include}\" />\n")
  endforeach()
  set(RESOURCE_LINES "")
  foreach(include IN LISTS cbp_rc_includes)
    string(APPEND RESOURCE_LINES "${tab}<Add directory=\"${include}\" />\n")
  endforeach()
  set(LINKER_LINES "${tab}<Add option=\"-static\" />\n")
  foreach(library IN LISTS cbp_libraries)
    string(APPEND LINKER_LINES "${tab}<Add library=\"${library}\" />\n")
  endforeach()
  set(UNIT_LINES "")
  foreach(file IN LISTS cbp_own)
    if(type STREQUAL 0)
      string(APPEND UNIT_LINES "\t\t<Unit filename=\"${file}\">\n${tab}<Option compiler=\"gcc\" use=\"1\" "
             "buildCommand=\"$compiler $options $includes ${SOURCE_CHARSET_FLAGS_TEXT} -c $file -o $object\" />\n"
             "\t\t</Unit>\n")
    else()
      string(APPEND UNIT_LINES "\t\t<Unit filename=\"${file}\" />\n")
    endif()
  endforeach()
  foreach(file IN LISTS cbp_headers cbp_layer)
    if(file MATCHES "\\.rc$")
      string(APPEND UNIT_LINES "\t\t<Unit filename=\"${file}\">\n${tab}<Option compilerVar=\"WINDRES\" />\n\t\t</Unit>\n")
    else()
      string(APPEND UNIT_LINES "\t\t<Unit filename=\"${file}\" />\n")
    endif()
  endforeach()
  configure_file(${pupil_templates}/projekt.cbp.in pupils/${program}/${program}.cbp @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/pupils/${program}/${program}.cbp DESTINATION kod/${program})
endfunction()

# The sources (.cpp, .rc), include folders, definitions and system libraries
# of a windowed program and the targets it links, as the pupil's folder names
# them; the layer's files go to kod/platform/. Files made by the build (the
# program's version information) are left out.
set(platform_files "")
foreach(program IN LISTS WINDOWED_PROGRAMS)
  set(todo ${program})
  set(seen "")
  set(sources "")
  set(includes "")
  set(definitions "")
  set(libraries "")
  while(todo)
    list(POP_FRONT todo target)
    if(target IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${target})
    get_target_property(folder ${target} SOURCE_DIR)
    get_target_property(target_sources ${target} SOURCES)
    foreach(file IN LISTS target_sources)
      cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${folder} NORMALIZE)
      if(file MATCHES "\\.(cpp|rc)$" AND NOT file MATCHES "^${PROJECT_BINARY_DIR}/")
        pupil_path(${file} ${program} path)
        list(APPEND sources ${path})
        if(path MATCHES "^\\.\\./platform/")
          list(APPEND platform_files ${file})
        endif()
      endif()
    endforeach()
    get_target_property(target_includes ${target} INCLUDE_DIRECTORIES)
    foreach(include IN LISTS target_includes)
      if(include)
        pupil_path(${include} ${program} path)
        list(APPEND includes ${path})
        if(path MATCHES "^\\.\\./platform")
          file(GLOB headers ${include}/*.h ${include}/*.manifest)
          list(APPEND platform_files ${headers})
        endif()
      endif()
    endforeach()
    get_target_property(target_definitions ${target} COMPILE_DEFINITIONS)
    if(target_definitions)
      list(APPEND definitions ${target_definitions})
    endif()
    get_target_property(target_libraries ${target} LINK_LIBRARIES)
    foreach(library IN LISTS target_libraries)
      if(TARGET ${library})
        list(APPEND todo ${library})
      elseif(library)
        list(APPEND libraries ${library})
      endif()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES includes)
  list(REMOVE_DUPLICATES definitions)
  list(REMOVE_DUPLICATES libraries)
  # The program's own files first, then the layer's.
  set(own ${sources})
  list(FILTER own EXCLUDE REGEX "^\\.\\./")
  list(FILTER sources INCLUDE REGEX "^\\.\\./")
  list(SORT sources)
  set(sources ${own} ${sources})
  set(rc_files ${sources})
  list(FILTER rc_files INCLUDE REGEX "\\.rc$")
  list(FILTER sources EXCLUDE REGEX "\\.rc$")
  # The program's own .cpp files, and the layer's.
  list(FILTER own EXCLUDE REGEX "\\.rc$")
  set(layer ${sources})
  list(REMOVE_ITEM layer ${own})

  # zbuduj.bat: windres turns each .rc into an object beside the program,
  # g++ the program's own files, with their texts' character set; then one
  # g++ line builds it from those and the layer's sources. Windows'
  # separators; every path is ASCII.
  set(PROGRAM ${program})
  set(WHAT "program ${program}")
  set(FROM "z plikow w tym folderze i z warstwy platformy w ..\\platform")
  set(BUILD "rem Pliki programu (nie warstwy platformy) kompiluja sie tez z opcjami${CRLF}"
            "rem CHARSET: zamieniaja ich napisy z UTF-8 na Windows-1250, w ktorym${CRLF}"
            "rem tekst przyjmuja okienka (patrz CZYTAJ.txt).${CRLF}"
            "set CHARSET=${SOURCE_CHARSET_FLAGS_TEXT}${CRLF}")
  string(JOIN "" BUILD ${BUILD})
  set(objects "")
  foreach(rc IN LISTS rc_files)
    get_filename_component(rc_name ${rc} NAME_WE)
    get_filename_component(rc_folder ${rc} DIRECTORY)
    string(REPLACE "/" "\\" rc "${rc}")
    string(REPLACE "/" "\\" rc_folder "${rc_folder}")
    string(APPEND BUILD "windres -I${rc_folder} ${rc} -O coff -o ${rc_name}.o${CRLF}if errorlevel 1 goto blad${CRLF}")
    list(APPEND objects ${rc_name}.o)
  endforeach()
  list(TRANSFORM definitions PREPEND -D OUTPUT_VARIABLE bat_definitions)
  list(TRANSFORM includes REPLACE "/" "\\\\" OUTPUT_VARIABLE bat_includes)
  list(TRANSFORM bat_includes PREPEND -I)
  list(TRANSFORM own REPLACE "/" "\\\\" OUTPUT_VARIABLE bat_own)
  list(TRANSFORM layer REPLACE "/" "\\\\" OUTPUT_VARIABLE bat_layer)
  list(TRANSFORM libraries PREPEND -l OUTPUT_VARIABLE bat_libraries)
  # g++ -c writes each file's object in the working folder, named as the file.
  set(own_objects "")
  foreach(file IN LISTS own)
    get_filename_component(name ${file} NAME_WLE)
    list(APPEND own_objects ${name}.o)
  endforeach()
  string(JOIN " " line g++ %FLAGS% %CHARSET% ${bat_definitions} ${bat_includes} -c ${bat_own})
  string(APPEND BUILD "${line}${CRLF}if errorlevel 1 goto blad${CRLF}")
  string(JOIN " " line g++ %FLAGS% ${bat_definitions} ${bat_includes} ${own_objects} ${bat_layer} ${objects}
         -o ${program}.exe -mwindows -static ${bat_libraries})
  string(APPEND BUILD "${line}")
  # The game reads its pictures from img\ in the folder it starts in.
  set(RUN "start \"\" ${program}.exe")
  configure_file(${pupil_templates}/zbuduj.bat.in pupils/${program}/zbuduj.bat @ONLY NEWLINE_STYLE CRLF)

  # CMakeLists.txt, the same build for the editors that read CMake.
  string(JOIN "\n  " FLAG_LINES ${PUPIL_FLAGS})
  set(FLAG_LINES "  ${FLAG_LINES}")
  string(JOIN "\n  " CHARSET_LINES ${SOURCE_CHARSET_FLAGS})
  set(CHARSET_LINES "  ${CHARSET_LINES}")
  string(JOIN " " OWN_SOURCES ${own})
  list(TRANSFORM sources REPLACE "^\\.\\./platform" "\${PLATFORM}" OUTPUT_VARIABLE cmake_sources)
  list(TRANSFORM rc_files REPLACE "^\\.\\./platform" "\${PLATFORM}" OUTPUT_VARIABLE cmake_rc_files)
  string(JOIN "\n  " SOURCE_LINES ${cmake_sources} ${cmake_rc_files})
  set(SOURCE_LINES "  ${SOURCE_LINES}")
  list(TRANSFORM includes REPLACE "^\\.\\./platform" "\${PLATFORM}" OUTPUT_VARIABLE cmake_includes)
  string(JOIN " " INCLUDES ${cmake_includes})
  string(JOIN " " DEFINITIONS ${definitions})
  string(JOIN " " LIBRARIES ${libraries})
  set(PICTURES "")
  if(EXISTS ${PROJECT_SOURCE_DIR}/${program}/img)
    set(PICTURES "# Obrazki, które gra czyta z folderu img tam, gdzie ją uruchomiono:\n"
                 "# kopiowane obok zbudowanego programu.\n"
                 "add_custom_command(TARGET ${program} POST_BUILD COMMAND \${CMAKE_COMMAND} -E copy_directory\n"
                 "                   \${CMAKE_CURRENT_SOURCE_DIR}/img $<TARGET_FILE_DIR:${program}>/img)\n"
                 "set_target_properties(${program} PROPERTIES VS_DEBUGGER_WORKING_DIRECTORY $<TARGET_FILE_DIR:${program}>)\n")
    string(JOIN "" PICTURES ${PICTURES})
  endif()
  configure_file(${pupil_templates}/CMakeLists.txt.in pupils/${program}/CMakeLists.txt @ONLY)
  set(cbp_own ${own})
  set(cbp_layer ${layer} ${rc_files})
  file(GLOB cbp_headers RELATIVE ${PROJECT_SOURCE_DIR}/${program} ${PROJECT_SOURCE_DIR}/${program}/*.h)
  set(cbp_includes ${includes})
  set(cbp_definitions ${definitions})
  set(cbp_libraries ${libraries})
  set(cbp_rc_includes "")
  foreach(rc IN LISTS rc_files)
    get_filename_component(rc_folder ${rc} DIRECTORY)
    list(APPEND cbp_rc_includes ${rc_folder})
  endforeach()
  codeblocks_project(${program} 0)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/pupils/${program}/zbuduj.bat
                ${CMAKE_CURRENT_BINARY_DIR}/pupils/${program}/CMakeLists.txt
          DESTINATION kod/${program})
  if(EXISTS ${PROJECT_SOURCE_DIR}/${program}/img)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/${program}/img DESTINATION kod/${program} FILES_MATCHING PATTERN "*.bmp")
  endif()
endforeach()

# The layer's files, in their folders under kod/platform/.
list(REMOVE_DUPLICATES platform_files)
foreach(file IN LISTS platform_files)
  file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR}/platform ${file})
  get_filename_component(folder ${path} DIRECTORY)
  install(FILES ${file} DESTINATION kod/platform/${folder})
endforeach()

# cmd_pattern(<file name> <variable>): a pattern of cmd's "for" that matches
# the name, in ASCII: each character but a letter, a digit, ".", "_" or "-"
# (a space, a Polish letter, a dash) becomes "?", which matches one. The
# .bat is ASCII, and the name in it must match no backup copy beside.
function(cmd_pattern name variable)
  set(pattern "")
  string(LENGTH "${name}" length)
  math(EXPR last "${length} - 1")
  foreach(i RANGE ${last})
    string(SUBSTRING "${name}" ${i} 1 byte)
    string(HEX "${byte}" hex)
    if(byte MATCHES "^[A-Za-z0-9._-]$")
      string(APPEND pattern "${byte}")
    elseif(hex STRLESS "80" OR hex STRGREATER_EQUAL "c0")
      # An ASCII character or the first byte of a UTF-8 sequence.
      string(APPEND pattern "?")
    endif()
  endforeach()
  set(${variable} ${pattern} PARENT_SCOPE)
endfunction()

# A console exercise's zbuduj.bat builds its own .cpp file alone, by name
# (not a backup copy beside it), and stops on its errors; a name outside
# ASCII is found by a for loop, which hands cmd's own name of it to g++.
# With it, what the Windows build links into every exercise beside it (the
# console's code pages), which kod/platform/console/ holds once. It starts
# the exercise in the same window and waits for a key at the end.
set(console_files "")
foreach(program IN LISTS CONSOLE_PROGRAMS)
  get_target_property(folder ${program} SOURCE_DIR)
  get_target_property(target_sources ${program} SOURCES)
  set(beside "")
  foreach(file IN LISTS target_sources)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${folder} NORMALIZE)
    if(file MATCHES "\\.cpp$" AND NOT file MATCHES "^${PROJECT_BINARY_DIR}/" AND NOT file STREQUAL CONSOLE_SOURCE_${program})
      get_filename_component(name ${file} NAME)
      list(APPEND console_files ${file})
      list(APPEND beside "..\\platform\\console\\${name}")
    endif()
  endforeach()
  get_filename_component(source_name ${CONSOLE_SOURCE_${program}} NAME)
  cmd_pattern("${source_name}" pattern)
  if(pattern STREQUAL source_name)
    set(BUILD "")
    set(source ${source_name})
  else()
    set(BUILD "rem Nazwa pliku cwiczenia ma znaki spoza ASCII (ten plik ma tylko ASCII):${CRLF}"
              "rem we wzorcu ponizej kazdy z nich, i kazda spacja, to znak ?.${CRLF}"
              "set ZRODLO=${CRLF}"
              "for %%f in (${pattern}) do set ZRODLO=%%f${CRLF}")
    string(JOIN "" BUILD ${BUILD})
    set(source "\"%ZRODLO%\"")
  endif()
  string(JOIN " " line g++ %FLAGS% ${source} ${beside} -o ${program}.exe -static)
  if(beside)
    list(JOIN beside " " names)
    set(BUILD "${BUILD}rem ${names} przelacza konsole na UTF-8${CRLF}"
              "rem na czas dzialania cwiczenia: polskie litery w jego napisach pokazuja sie${CRLF}"
              "rem wtedy dobrze (patrz CZYTAJ.txt).${CRLF}")
    string(JOIN "" BUILD ${BUILD})
  endif()
  string(APPEND BUILD "${line}")
  set(PROGRAM ${program})
  set(WHAT "cwiczenie ${program}")
  set(FROM "z jego pliku .cpp w tym folderze (nie z kopii obok)")
  set(RUN "${program}.exe${CRLF}echo.${CRLF}pause")
  configure_file(${pupil_templates}/zbuduj.bat.in pupils/${program}/zbuduj.bat @ONLY NEWLINE_STYLE CRLF)
  set(cbp_own ${source_name})
  set(cbp_layer "")
  foreach(file IN LISTS beside)
    string(REPLACE "\\" "/" file "${file}")
    list(APPEND cbp_layer ${file})
  endforeach()
  set(cbp_headers "")
  set(cbp_includes "")
  set(cbp_definitions "")
  set(cbp_libraries "")
  set(cbp_rc_includes "")
  codeblocks_project(${program} 1)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/pupils/${program}/zbuduj.bat DESTINATION kod/${program})
endforeach()
if(console_files)
  list(REMOVE_DUPLICATES console_files)
  install(FILES ${console_files} DESTINATION kod/platform/console)
endif()
