#!/bin/sh
# The install tree, put into a temporary DESTDIR: what it holds, with which
# permissions, its desktop entries, and the game started as its entry says.
# Usage: install_test.sh <build folder> <with_xvfb>
set -eu
build=$1
with_xvfb=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "install_test: $*" >&2; exit 1; }

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null

# Exactly these files, with these modes.
expected=$(cat <<'LIST'
755 usr/bin/console_calculator
755 usr/bin/count_to_ten
755 usr/bin/desk_calculator
755 usr/bin/guess_number
755 usr/bin/hello
755 usr/bin/largest_of_six
755 usr/bin/largest_of_three
755 usr/bin/month_days
755 usr/bin/noughts_crosses
755 usr/bin/program_menu
755 usr/bin/sweets_share
644 usr/share/applications/desk_calculator.desktop
644 usr/share/applications/noughts_crosses.desktop
644 usr/share/doc/teaching-programs/changelog.gz
644 usr/share/doc/teaching-programs/copyright
644 usr/share/noughts_crosses/img/nic.bmp
644 usr/share/noughts_crosses/img/o.bmp
644 usr/share/noughts_crosses/img/osmall.bmp
644 usr/share/noughts_crosses/img/x.bmp
644 usr/share/noughts_crosses/img/xsmall.bmp
LIST
)
# The theme icons and the metainfo have tests of their own (icons.installed, metainfo.installed).
actual=$(cd "$root" && find . -type f ! -path './usr/share/icons/*' ! -path './usr/share/metainfo/*' \
         -printf '%m %P\n' | LC_ALL=C sort -k2)
if [ "$actual" != "$expected" ]; then
  echo "expected:" >&2; echo "$expected" >&2
  echo "installed:" >&2; echo "$actual" >&2
  fail "the install tree differs"
fi
bad_dirs=$(cd "$root" && find . -mindepth 1 -type d ! -perm 755)
[ -z "$bad_dirs" ] || fail "folders not 755: $bad_dirs"

# The desktop entries are valid, and each icon is a 32 by 32 PNG.
for program in desk_calculator noughts_crosses; do
  desktop-file-validate "$root/usr/share/applications/$program.desktop" ||
    fail "$program.desktop is not valid"
  icon="$root/usr/share/icons/hicolor/32x32/apps/org.example.teaching_programs.$program.png"
  size=$(pngtopam "$icon" | pamfile)
  case $size in
    *"32 by 32"*) ;;
    *) fail "$program.png: $size" ;;
  esac
done

# The calculator started as its desktop entry says opens its window.
calculator=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/desk_calculator.desktop")
[ "$calculator" = /usr/bin/desk_calculator ] || fail "the calculator's Exec=$calculator"
CALCULATOR="$root$calculator" "$with_xvfb" sh -eu -c '
  "$CALCULATOR" &
  calculator=$!
  timeout 20 xdotool search --sync --name "^Kalkulator$" >/dev/null || { kill "$calculator"; exit 1; }
  kill "$calculator"
  wait "$calculator" 2>/dev/null || true
' || fail "the installed calculator did not open its window"

# The game started as its desktop entry says shows its pictures.
entry="$root/usr/share/applications/noughts_crosses.desktop"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
path_line=$(sed -n 's/^Path=//p' "$entry")
[ "$exec_line" = /usr/bin/noughts_crosses ] || fail "Exec=$exec_line"
[ "$path_line" = /usr/share/noughts_crosses ] || fail "Path=$path_line"

# Colour of one pixel of a PNM stream, as "r g b".
pixel() { pamcut -left "$1" -top "$2" -width 1 -height 1 | pamtopnm -plain | sed -n '4,$p' | tr -s ' \n' ' ' | sed 's/ *$//'; }

export ROOT="$root" GAME="$root$exec_line" WORKDIR="$root$path_line"
"$with_xvfb" sh -eu -c '
  cd "$WORKDIR"
  "$GAME" &
  game=$!
  window=$(timeout 20 xdotool search --sync --name "^Tic Tac Toe v1.0$" | head -n 1)
  sleep 0.5
  xwd -silent -id "$window" | xwdtopnm 2>/dev/null > "$ROOT/screen.pnm"
  kill "$game"
  wait "$game" 2>/dev/null || true
'
[ -s "$root/screen.pnm" ] || fail "no picture of the game's window"
cell=$(pixel 74 74 < "$root/screen.pnm")
want_cell=$(bmptopnm "$root/usr/share/noughts_crosses/img/nic.bmp" 2>/dev/null | pixel 50 50)
[ "$cell" = "$want_cell" ] || fail "cell 1 shows $cell, not the empty cell's $want_cell"
turn=$(pixel 543 69 < "$root/screen.pnm")
want_turn=$(bmptopnm "$root/usr/share/noughts_crosses/img/osmall.bmp" 2>/dev/null | pixel 15 5)
[ "$turn" = "$want_turn" ] || fail "the turn indicator shows $turn, not the small nought's $want_turn"
echo "install_test: the install tree, its entries and the installed programs are as they should be"
