#!/bin/sh
# The install tree, put into a temporary DESTDIR: exactly the files it should
# hold, with their modes, and the pupils' sources as the programs' own.
# Usage: install_tree_test.sh <build folder> <source folder>
set -eu
build=$1
source=$2
# shellcheck source=packaging/tests/install_setup.sh
. "$source/packaging/tests/install_setup.sh"
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:[A-Z]*=//p' "$build/CMakeCache.txt")

# --- the tree: exactly these files (the icons and the software centres'
# metadata have tests of their own), with these modes ---
expected=$(
  {
    echo "755 usr/bin/teaching-programs"
    echo "755 usr/lib/teaching-programs/wait-if-unread"
    echo "644 usr/share/man/man1/teaching-programs.1"
    echo "644 usr/share/man/pl/man1/teaching-programs.1"
    echo "644 usr/share/teaching-programs/programs.list"
    echo "644 usr/share/locale/pl/LC_MESSAGES/teaching-programs.mo"
    echo "644 usr/share/doc/teaching-programs/README"
    # The platform layer for the pupils' copies of the windowed programs.
    echo "644 usr/include/teaching-programs/vcl.h"
    echo "644 usr/include/teaching-programs/sysutils.h"
    for library in vcl vcl_bitmap vcl_sysutils; do
      echo "644 usr/$libdir/teaching-programs/lib$library.a"
    done
    for picture in nic o osmall x xsmall; do
      echo "644 usr/share/teaching-programs/noughts_crosses/img/$picture.bmp"
    done
    for program in $programs; do
      echo "755 usr/lib/teaching-programs/$program"
      echo "644 usr/share/applications/org.example.teaching_programs.$program.desktop"
      case $(kind "$program") in
        console) (cd "$source/console/$program" && for f in *.cpp; do echo "644 usr/share/teaching-programs/examples/$program/$f"; done) ;;
        window)
          engine=$(sed -n 's/^add_library(.*_engine STATIC \([a-z_]*\)\.cpp)$/\1/p' "$source/$program/CMakeLists.txt")
          [ -n "$engine" ] || fail "no engine found for $program"
          for f in "$engine.h" "$engine.cpp" Unit1.h Unit1.cpp mainicon.h mainicon.cpp "$program.cpp"; do
            echo "644 usr/share/teaching-programs/examples/$program/$f"
          done ;;
        *) fail "$program has no kind in programs.list" ;;
      esac
    done
  } | LC_ALL=C sort -k2
)
actual=$(cd "$root" && find . -type f ! -path './usr/share/icons/*' ! -path './usr/share/metainfo/*' -printf '%m %P\n' |
         LC_ALL=C sort -k2)
if [ "$actual" != "$expected" ]; then
  echo "expected:" >&2; echo "$expected" >&2
  echo "installed:" >&2; echo "$actual" >&2
  fail "the install tree differs"
fi
bad_dirs=$(cd "$root" && find . -mindepth 1 -type d ! -perm 755)
[ -z "$bad_dirs" ] || fail "folders not 755: $bad_dirs"

# The sources for the pupils are the sources the programs are built from.
for program in $programs; do
  for file in "$examples/$program"/*; do
    name=$(basename "$file")
    if [ "$(kind "$program")" = console ]; then from="$source/console/$program/$name"; else from="$source/$program/$name"; fi
    cmp -s "$file" "$from" || fail "$file is not $from"
  done
done
echo "install_tree_test: the install tree holds what it should"
