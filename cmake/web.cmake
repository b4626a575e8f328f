# What the browser build (cmake/emscripten.cmake) adds: every console program
# is built to bin/<program>.js, one file with its WebAssembly inside
# (web/console/embed_wasm.js, so that its page works opened from a disk,
# file://, too), whose standard input and output are the page's console
# (web/console/).

# emscripten's linker runs Debian's node modules, which a node not installed
# from Debian does not look for by itself.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

set(WEB_CONSOLE_DIR ${PROJECT_SOURCE_DIR}/web/console)

# The read of standard input waits for the pupil's line: ASYNCIFY suspends the
# program in it. Only what can be on the stack during a read needs that; what
# only writes is left as it is, which keeps the file smaller.
set(WEB_ASYNCIFY_REMOVE
    printf_core vsnprintf pop_arg fmt_fp "*num_put*" "std::__2::basic_ostream*" "*sputn*" __fwritex fwrite fflush
    __stdio_write "*__stdoutbuf*" "*pubsync*")
list(JOIN WEB_ASYNCIFY_REMOVE "\",\"" web_asyncify_remove)

add_library(web_console_options INTERFACE)
target_link_options(web_console_options INTERFACE
  -Oz
  -g0
  --js-library=${WEB_CONSOLE_DIR}/console_io.js
  -sENVIRONMENT=web
  -sFILESYSTEM=0
  -sMODULARIZE
  -sEXPORT_NAME=Program
  -sINVOKE_RUN=0
  "-sEXPORTED_FUNCTIONS=[\"_main\",\"_fflush\"]"
  "-sEXPORTED_RUNTIME_METHODS=[\"ccall\"]"
  -sASYNCIFY
  "-sASYNCIFY_IMPORTS=[\"wasi_snapshot_preview1.fd_read\"]"
  "-sASYNCIFY_REMOVE=[\"${web_asyncify_remove}\"]")
set_property(TARGET web_console_options APPEND PROPERTY INTERFACE_LINK_DEPENDS ${WEB_CONSOLE_DIR}/console_io.js)

find_program(NODE NAMES node nodejs REQUIRED)
# add_web_console(<target>): the target links as a console program of the
# page, its WebAssembly put into its script.
function(add_web_console target)
  target_link_libraries(${target} PRIVATE web_console_options)
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${NODE} ${WEB_CONSOLE_DIR}/embed_wasm.js $<TARGET_FILE:${target}>
                     VERBATIM)
endfunction()
