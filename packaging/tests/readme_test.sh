#!/bin/sh
# The README's table of the programs says what programs.list says, in its
# order, and links each program to source files that exist, all those that
# a pupil's copy of it holds.
# Usage: readme_test.sh <source folder>
set -eu
cd "$1"
fail() { echo "readme_test: $*" >&2; exit 1; }

listed=$(awk '!/^#/ && NF { name = $1; $1 = ""; $2 = ""; sub(/^ +/, ""); print name " | " $0 }' programs.list)
table=$(awk -F ' [|] ' '/^[|] `[a-z_0-9]+` [|] / && !done { gsub(/`/, "", $1); sub(/^[|] /, "", $1); print $1 " | " $2; seen = 1; next }
                        seen { done = 1 }' README.md)
if [ "$table" != "$listed" ]; then
  echo "programs.list:" >&2; echo "$listed" >&2
  echo "README:" >&2; echo "$table" >&2
  fail "the README's table of the programs is not programs.list"
fi

# Every link of a program's row leads to a file of that program's folder;
# a console program's row links its one source file.
programs=$(awk '!/^#/ && NF { print $1 }' programs.list)
for program in $programs; do
  row=$(grep "^| \`$program\` | " README.md)
  links=$(printf '%s\n' "$row" | grep -o '](<[^>]*>)\|]([^)<]*)' | sed 's/^](<\{0,1\}//; s/>\{0,1\})$//')
  [ -n "$links" ] || fail "$program's row links no source"
  printf '%s\n' "$links" | while IFS= read -r link; do
    [ -f "$link" ] || fail "$program's row links $link, which is not there"
    case $link in
      console/"$program"/*|"$program"/*) ;;
      *) fail "$program's row links $link, outside its folder" ;;
    esac
  done
  # It links every file a pupil's copy holds: a console program's one
  # source, every source at the top of a windowed program's folder.
  for source in "console/$program"/*.cpp "$program"/*.cpp "$program"/*.h; do
    [ -f "$source" ] || continue
    printf '%s\n' "$links" | grep -qxF "$source" || fail "$program's row does not link $source"
  done
done
echo "readme_test: the README lists the programs of programs.list, with their sources"
