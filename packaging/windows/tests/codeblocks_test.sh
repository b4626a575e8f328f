#!/bin/sh
# The pupils' Code::Blocks projects in kod/, built by Debian's codeblocks in
# batch mode (codeblocks --build) with Debian's g++, each as its Linux
# variant (codeblocks_linux_variant), on the display the caller gives
# (tests/support/with_xvfb); then what they built passes the programs' own
# tests: a console exercise its transcript, a windowed program its program
# test, built for that program's path here.
# Usage: codeblocks_test.sh <source folder> <Linux build folder>
#          <Windows build folder> <console_transcript> <program test>...
set -eu
source=$1
build=$2
windows_build=$3
transcript=$4
shift 4
work="$build/codeblocks_test"
fail() { echo "codeblocks_test: $*" >&2; exit 1; }
command -v codeblocks >/dev/null || fail "no codeblocks here (script/bootstrap --test installs it)"
rm -rf "$work"
mkdir -p "$work/home/.config/codeblocks"
cp "$source/packaging/windows/tests/codeblocks.conf" "$work/home/.config/codeblocks/default.conf"
cmake --install "$windows_build" --prefix "$work/zip" >/dev/null
mv "$work/zip/kod" "$work/kod"
kind_of() { awk -v p="$1" '$1 == p { print $2 }' "$source/programs.list"; }
for folder in "$work"/kod/*/; do
  folder=${folder%/}
  program=$(basename "$folder")
  [ "$program" != platform ] || continue
  [ -f "$folder/$program.cbp" ] || fail "kod/$program/ has no $program.cbp"
  "$source/packaging/windows/tests/codeblocks_linux_variant" "$folder/$program.cbp" "$folder/linux.cbp" "$source" "$build"
  # Code::Blocks ends its batch build by itself; one that hangs on a dialog
  # is ended after long enough for any build of these programs.
  status=0
  (cd "$folder" && HOME="$work/home" timeout 300 codeblocks --no-ipc --no-splash-screen --build linux.cbp) \
    >"$work/$program.log" 2>&1 || status=$?
  grep -a -e '^g++' -e 'error' -e 'warning' "$work/$program.log" >&2 || true
  [ "$status" = 0 ] || fail "codeblocks --build of kod/$program/$program.cbp ended with status $status"
  [ -x "$folder/$program" ] || fail "kod/$program/$program.cbp builds no $program"
  grep -aqx '0 error(s), 0 warning(s) (.*)' "$work/$program.log" || fail "kod/$program/$program.cbp builds with warnings"
  case $(kind_of "$program") in
    console*)
      (cd "$source" && "$transcript" "$folder/$program" "tests/console/$program.t") ||
        fail "kod/$program/$program.cbp's $program fails its transcript"
      ;;
  esac
done
for test in "$@"; do
  "$test" || fail "$(basename "$test") fails on what the pupils' projects built"
done
echo "codeblocks_test: every kod/<program>/<program>.cbp builds with codeblocks, and its program passes its tests"
