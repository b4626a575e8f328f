#!/bin/sh
# The pupils' copies of the programs, made by the launcher as installed into a
# temporary DESTDIR: each builds with make and runs with make run, the
# windowed ones against the installed platform layer, the game's with its
# pictures.
# Usage: pupils_copy_test.sh <build folder> <source folder> <with_xvfb> <pty_dialogue>
#          <calculator_texts object>
set -eu
build=$1
source=$2
with_xvfb=$3
pty_dialogue=$4
calculator_texts=$5
# shellcheck source=packaging/tests/install_setup.sh
. "$source/packaging/tests/install_setup.sh"
without_documentation

# The copies go in a folder whose name has a blank.
copies="$work/pupil's copies"
mkdir "$copies"

# The windowed programs build against the installed layer (built with the
# sanitizers, it needs them to link); the game's copy has its pictures. They
# take longest to build, so they build in the background meanwhile.
link=""
if grep -qx 'SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then link=-fsanitize=address,undefined; fi
# The calculator's copy gets Polish letters in its caption and in the text of
# its division by zero (polish_copy.sed), which it shows in its display and
# then in its error box; it is linked with what reads them back from its window.
builds=""
for program in desk_calculator noughts_crosses; do
  (cd "$copies" && "$launcher" copy "$program" >/dev/null) || fail "copying $program failed"
  flags=$link
  if [ "$program" = desk_calculator ]; then
    sed -i -f "$source/tests/support/polish_copy.sed" "$copies/$program"/*.cpp
    flags="$link $calculator_texts"
  fi
  (cd "$copies/$program" && make -s LDFLAGS="$flags" >/dev/null) &
  builds="$builds $program:$!"
done

# Copied into a folder whose name has a blank, a program builds with make and
# runs with make run, and builds again once changed.
(cd "$copies" && "$launcher" copy hello >/dev/null) || fail "copying hello failed"
(cd "$copies/hello" && make -s) || fail "the copy of hello does not build"
out=$(cd "$copies/hello" && "$pty_dialogue" '?waits' '<\n' '?ends' -- make -s run) || fail "make run of hello's copy failed"
[ "$out" = "Hello world
Wcisnij enter, aby zamknac program." ] || fail "make run of hello's copy wrote: $out"
sed -i 's/Hello world/Hello class/' "$copies/hello/main.cpp" || fail "the copy of hello cannot be changed"
out=$(cd "$copies/hello" && make -s run </dev/null) || fail "make run of the changed copy failed"
[ "$out" = "Hello class
Wcisnij enter, aby zamknac program." ] || fail "the changed copy of hello wrote: $out"
# Its CZYTAJ.md gives the steps, each of which works there: the commands in
# backquotes, and the one that makes a fresh copy.
readme="$copies/hello/CZYTAJ.md"
# shellcheck disable=SC2016 # backquotes of the file, for sed
steps=$(sed -n 's/^- `\([^`]*\)`.*/\1/p; s/^    teaching-programs //p' "$readme")
[ "$(printf '%s\n' "$steps" | tr '\n' ,)" = "make,make run,make clean,copy hello ../hello-nowa," ] ||
  fail "the copy's CZYTAJ.md gives the steps: $steps"
printf '%s\n' "$steps" | while read -r step; do
  # shellcheck disable=SC2086 # a step is its words
  case $step in
    copy\ *) set -- "$launcher" $step ;;
    *) set -- $step ;;
  esac
  (cd "$copies/hello" && "$@" </dev/null >/dev/null) || fail "CZYTAJ.md's step fails: $step"
done
[ ! -e "$copies/hello/hello" ] || fail "make clean, as CZYTAJ.md says, left the program"
grep -qF 'Hello world' "$copies/hello-nowa/main.cpp" || fail "CZYTAJ.md's fresh copy is not the program's own"
# A file name with blanks and a dash, into a folder named by the pupil.
(cd "$copies" && "$launcher" copy guess_number "my guess-number" >/dev/null) || fail "copying guess_number failed"
out=$(cd "$copies/my guess-number" && make -s run </dev/null) || fail "make run of guess_number's copy failed"
[ "$out" = "$("$lib/guess_number" </dev/null)" ] || fail "make run of guess_number's copy wrote: $out"
# A copy is never made over a folder that holds something.
status=0
(cd "$copies" && "$launcher" copy hello 2>"$work/err") || status=$?
if [ "$status" -ne 1 ] || ! grep -qF "'hello' is there already" "$work/err"; then
  fail "a second copy of hello: status $status, $(cat "$work/err")"
fi
grep -qF 'Hello class' "$copies/hello/main.cpp" || fail "a second copy of hello changed the first"
for job in $builds; do
  wait "${job#*:}" || fail "the copy of ${job%%:*} does not build"
done
cmp -s "$copies/noughts_crosses/img/nic.bmp" "$root/usr/share/teaching-programs/noughts_crosses/img/nic.bmp" ||
  fail "the game's copy lacks its pictures"

# The Polish letters show in the calculator's window and in its box.
out=$("$with_xvfb" "$copies/desk_calculator/desk_calculator") || fail "the calculator's copy failed: $out"
[ "$out" = "caption: Mój kalkulator
display: Nie można dzielić przez 0
box: 'Nie można dzielić przez 0' is not a valid floating point value." ] ||
  fail "the calculator's copy with Polish letters shows: $out"

# The game's copy, started by make run in its folder, shows its pictures.
export GAME_PICTURE="$source/packaging/tests/game_window_picture" PICTURE="$work/copy.pnm" IMG="$img"
# shellcheck disable=SC2016 # the script's variables are expanded by its own shell
(cd "$copies/noughts_crosses" && "$with_xvfb" -persist sh -eu -c '
  make -s run &
  copy=$!
  window=$("$GAME_PICTURE" "$PICTURE" "$IMG")
  xdotool windowkill "$window"
  wait "$copy" 2>/dev/null || true
') || fail "the copy of the game did not open its window by make run"
game_shown "$work/copy.pnm" >/dev/null || fail "the copy of the game does not show its pictures"
echo "pupils_copy_test: the pupils' copies build and run as they should"
