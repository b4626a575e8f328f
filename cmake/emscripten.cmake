# Build for the browser with Debian's emscripten:
#   cmake -S . -B build-web --toolchain cmake/emscripten.cmake
# This is emscripten's own toolchain file, which `emcmake cmake -S . -B
# build-web` passes itself; what the project adds for the browser stands in
# cmake/web.cmake, which the top CMakeLists.txt includes either way.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
