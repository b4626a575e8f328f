# Installs a build folder's tree as `cmake --install` does, but writes the
# list of the installed files (install_manifest*.txt) into a folder of the
# caller's instead of the build folder (install_tree runs it so):
#   DESTDIR=<folder> cmake -DCMAKE_INSTALL_PREFIX=<prefix> [-DCMAKE_INSTALL_COMPONENT=<component>]
#         -DTREE_BUILD=<build folder> -DTREE_MANIFEST_DIR=<folder> -P install_tree.cmake
file(READ "${TREE_BUILD}/cmake_install.cmake" script)
string(REGEX REPLACE "file\\(WRITE \"[^\"]*/\\\${CMAKE_INSTALL_MANIFEST}\""
       "file(WRITE \"\${TREE_MANIFEST_DIR}/\${CMAKE_INSTALL_MANIFEST}\"" moved "${script}")
if(moved STREQUAL script)
  message(FATAL_ERROR "install_tree.cmake: ${TREE_BUILD}/cmake_install.cmake writes no manifest that could be moved")
endif()
cmake_language(EVAL CODE "${moved}")
