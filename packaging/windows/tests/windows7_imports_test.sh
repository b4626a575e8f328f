#!/bin/sh
# Every Windows program of the packages starts on Windows 7 SP1: the import
# tables of the programs in the zip (the eleven and the launchers), of the
# installer and of the NSIS plugins it carries, read with objdump, name only
# DLLs that Windows 7 SP1 has and none of their functions that came later
# (windows7.list beside this test).
# Usage: windows7_imports_test.sh <source folder> <packages folder> all|only|except [<program>...]
#   all files, only those of the programs named (each with its launcher),
#   or all but those.
set -eu
source=$1
packages=$2
which=$3
shift 3
list="$source/packaging/windows/tests/windows7.list"
fail() { echo "windows7_imports_test: $*" >&2; exit 1; }
zip=$(ls "$packages"/teaching-programs_*_windows-x64.zip 2>/dev/null) ||
  fail "no packages in $packages (windows.packages makes them)"
setup=$(ls "$packages"/teaching-programs_*_windows-x64-setup.exe)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work"

# The installer and its plugins, from the folder makensis takes them from.
plugins=$(grep -o '\b[A-Za-z]*::' "$source/packaging/windows/installer.nsi" | sed 's/::$//' | sort -u)
for plugin in $plugins; do
  cp "/usr/share/nsis/Plugins/amd64-unicode/$plugin.dll" "$work/$plugin.dll" || fail "no NSIS plugin $plugin"
done
cp "$setup" "$work/$(basename "$setup")"
all=$(cd "$work" && find . -iname '*.exe' -o -iname '*.dll' | sort)
named=$(for program in "$@"; do printf '%s\n' "$all" | grep "/$program\.exe$"; done)
case $which in
  all) files=$all ;;
  only) files=$named ;;
  except) files=$(printf '%s\n' "$all" | grep -vxF "$named") ;;
  *) fail "all, only or except, not $which" ;;
esac
[ -n "$files" ] || fail "no programs to read"

count=0
for file in $files; do
  count=$((count + 1))
  x86_64-w64-mingw32-objdump -p "$work/$file" >"$work/imports" || fail "objdump cannot read $file"
  awk -v file="${file#./}" '
    FNR == NR {
      if ($1 == "dll") allowed[$2] = 1
      else if (NF >= 3 && $1 !~ /^#/) { since = $0; sub(/^[^ ]+ +[^ ]+ +/, "", since); newer[$1 " " $2] = since }
      next
    }
    /^The |^There is/ { dll = "" }
    /DLL Name:/ { dll = tolower($3); if (!(dll in allowed)) { print file ": imports " dll ", which Windows 7 SP1 lacks"; bad = 1 }; next }
    dll != "" && /^\t[0-9a-f]+\t/ {
      if ((dll " " $NF) in newer) { print file ": imports " $NF " of " dll ", which came with " newer[dll " " $NF]; bad = 1 }
    }
    END { exit bad }' "$list" "$work/imports" >&2 || refused=yes
done
[ -z "${refused:-}" ] || fail "the above do not start on Windows 7 SP1"
echo "windows7_imports_test: $count files import only what Windows 7 SP1 has"
