#!/bin/sh
# The windowed programs as installed into a temporary DESTDIR, started by the
# launcher from a folder without img on a virtual display: their windows
# open, with the classes their entries name, and the game shows its pictures.
# Usage: windowed_launch_test.sh <build folder> <source folder> <with_xvfb>
set -eu
build=$1
source=$2
with_xvfb=$3
# shellcheck source=packaging/tests/install_setup.sh
. "$source/packaging/tests/install_setup.sh"
without_documentation

mkdir "$root/elsewhere"
# The game's picture is read once it shows the game's pictures, or after 20 s.
export ROOT="$root" LAUNCHER="$launcher" GAME_PICTURE="$source/packaging/tests/game_window_picture" IMG="$img"
# shellcheck disable=SC2016 # the script's variables are expanded by its own shell
(cd "$root/elsewhere" && "$with_xvfb" -persist sh -eu -c '
  "$LAUNCHER" desk_calculator &
  calculator=$!
  window=$(timeout 20 xdotool search --sync --name "^Kalkulator$" | head -n 1)
  [ -n "$window" ] || { kill "$calculator"; exit 1; }
  xprop -id "$window" WM_CLASS > "$ROOT/desk_calculator.class"
  kill "$calculator"
  wait "$calculator" 2>/dev/null || true

  "$LAUNCHER" noughts_crosses &
  game=$!
  window=$("$GAME_PICTURE" "$ROOT/screen.pnm" "$IMG")
  xprop -id "$window" WM_CLASS > "$ROOT/noughts_crosses.class"
  kill "$game"
  wait "$game" 2>/dev/null || true
') || fail "the windowed programs did not open their windows through the launcher"
[ -s "$root/screen.pnm" ] || fail "no picture of the game's window"
shown=$(game_shown "$root/screen.pnm") || fail "$shown"
# Each window's class (its instance name or class name) is the one its entry
# names, by which the desktop shows the entry's icon in the task bar.
for program in desk_calculator noughts_crosses; do
  entry="$root/usr/share/applications/org.example.teaching_programs.$program.desktop"
  grep -qF "\"$(key "$entry" StartupWMClass)\"" "$root/$program.class" ||
    fail "$program's window has the $(cat "$root/$program.class"), its entry names $(key "$entry" StartupWMClass)"
done
echo "windowed_launch_test: the windowed programs open their windows through the launcher as they should"
