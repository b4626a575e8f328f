#!/bin/sh
# The install tree, put into a temporary DESTDIR: what it holds, its desktop
# entries against the tree, and the launcher as its users meet it.
# Usage: install_test.sh <build folder> <source folder> <with_xvfb> <pty_dialogue>
set -eu
build=$1
source=$2
with_xvfb=$3
pty_dialogue=$4
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "install_test: $*" >&2; exit 1; }

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null

list="$source/programs.list"
programs=$(awk '!/^#/ && NF { print $1 }' "$list")
kind() { awk -v name="$1" '!/^#/ && $1 == name { print $2 }' "$list"; }
launcher="$root/usr/bin/teaching-programs"
lib="$root/usr/lib/teaching-programs"
examples="$root/usr/share/doc/teaching-programs/examples"

# --- the tree: exactly these files (the icons and the software centres'
# metadata have tests of their own), with these modes ---
expected=$(
  {
    echo "755 usr/bin/teaching-programs"
    echo "644 usr/share/man/man1/teaching-programs.1"
    echo "644 usr/share/teaching-programs/programs.list"
    for picture in nic o osmall x xsmall; do
      echo "644 usr/share/teaching-programs/noughts_crosses/img/$picture.bmp"
    done
    for program in $programs; do
      echo "755 usr/lib/teaching-programs/$program"
      echo "644 usr/share/applications/org.example.teaching_programs.$program.desktop"
      case $(kind "$program") in
        console) (cd "$source/console/$program" && for f in *.cpp; do echo "644 usr/share/doc/teaching-programs/examples/$program/$f"; done) ;;
        window)
          engine=$(sed -n 's/^add_library(.*_engine STATIC \([a-z_]*\)\.cpp)$/\1/p' "$source/$program/CMakeLists.txt")
          [ -n "$engine" ] || fail "no engine found for $program"
          for f in "$engine.h" "$engine.cpp" Unit1.h Unit1.cpp "$program.cpp"; do
            echo "644 usr/share/doc/teaching-programs/examples/$program/$f"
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

# --- the desktop entries ---
# The value of a key in the main group (or in the group given).
key() { awk -v key="$2" -v group="${3:-Desktop Entry}" '
  /^\[/ { in_group = ($0 == "[" group "]") }
  in_group && index($0, key "=") == 1 { print substr($0, length(key) + 2) }' "$1"; }

for program in $programs; do
  entry="$root/usr/share/applications/org.example.teaching_programs.$program.desktop"
  hints=$(desktop-file-validate "$entry" 2>&1) || fail "$entry is not valid: $hints"
  [ -z "$hints" ] || fail "desktop-file-validate on $program's entry: $hints"

  # Console programs open in a terminal that waits once they end.
  exec_line=$(key "$entry" Exec)
  case $(kind "$program") in
    console) want_exec="/usr/bin/teaching-programs --wait $program"; want_terminal=true ;;
    window) want_exec="/usr/bin/teaching-programs $program"; want_terminal=false ;;
  esac
  [ "$exec_line" = "$want_exec" ] || fail "$program's Exec=$exec_line, not $want_exec"
  [ "$(key "$entry" Terminal)" = "$want_terminal" ] || fail "$program's entry: Terminal is not $want_terminal"
  case $(key "$entry" Categories) in
    Education\;*) ;;
    *) fail "$program's entry is not under Education" ;;
  esac

  # Its icon is in the theme, at every size and scalable.
  icon=$(key "$entry" Icon)
  for size in 16 24 32 48 64 128 256; do
    [ -f "$root/usr/share/icons/hicolor/${size}x$size/apps/$icon.png" ] ||
      fail "$program's icon $icon is not installed at $size pixels"
  done
  [ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] ||
    fail "$program's icon $icon is not installed scalable"

  # "Show the source" opens an installed source file.
  [ "$(key "$entry" Actions)" = "ShowSource;" ] || fail "$program's entry has no action to show its source"
  action=$(key "$entry" Exec "Desktop Action ShowSource")
  file=$(printf '%s\n' "$action" | sed -n 's/^xdg-open "\(.*\)"$/\1/p')
  [ -n "$file" ] || fail "$program's source action: $action"
  [ -f "$root$file" ] || fail "$program's source action opens $file, which is not installed"
  case $file in
    /usr/share/doc/teaching-programs/examples/$program/*) ;;
    *) fail "$program's source action opens $file, not one of its sources" ;;
  esac
done

# --- the launcher ---
# Without an argument: the programs of the list, a line each, with what they do.
shown=$("$launcher")
[ "$(printf '%s\n' "$shown" | wc -l)" -eq "$(printf '%s\n' "$programs" | wc -l)" ] ||
  fail "the launcher lists: $shown"
for program in $programs; do
  description=$(awk -v name="$program" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }' "$list")
  printf '%s\n' "$shown" | grep -qxF "$(printf '%-20s %s' "$program" "$description")" ||
    fail "the launcher's list lacks $program: $description"
done

# Its manual page lists them too, each with what it does.
page="$root/usr/share/man/man1/teaching-programs.1"
for program in $programs; do
  description=$(awk -v name="$program" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }' "$list")
  grep -A1 -xF ".B $program" "$page" | grep -qxF "$description" ||
    fail "the manual page lacks $program: $description"
done

# An unknown name, or a path: a message, no program started, exit status 2.
for name in nope ../bin/teaching-programs 'hell\157' "" ; do
  status=0
  out=$("$launcher" "$name" 2>"$root/err") || status=$?
  if [ "$status" -ne 2 ] || [ -n "$out" ]; then fail "launcher '$name': status $status, output $out"; fi
  grep -qF "no program named '$name'" "$root/err" || fail "launcher '$name' says: $(cat "$root/err")"
done

# Started through a linked folder, as /bin is linked to /usr/bin, it finds
# its programs all the same.
ln -s usr/bin "$root/bin"
out=$("$root/bin/teaching-programs" count_to_ten </dev/null) || fail "the launcher through /bin failed"
[ "$out" = "$(seq 10)" ] || fail "count_to_ten through /bin wrote: $out"

# A console program in a terminal through it: its dialogue byte for byte,
# and with --wait, the ended line and a wait for Enter.
sweets="Ile uczniow jest w Twojej klasie:Ile cukierkow kupila mama:Cukierki dla kazdego ucznia:3Cukierki dla Jasia na wieczor:1"
ended="
Program sie zakonczyl. Nacisnij Enter, aby zamknac okno.
"
out=$("$pty_dialogue" '<4\n' '<10\n' '?ends' -- "$launcher" sweets_share) || fail "sweets_share through the launcher"
[ "$out" = "$sweets" ] || fail "sweets_share through the launcher wrote: $out"
out=$("$pty_dialogue" '<4\n' '<10\n' '?waits' '<\n' '?ends' -- "$launcher" --wait sweets_share; echo .) ||
  fail "sweets_share with --wait did not wait for Enter once ended"
[ "$out" = "$sweets$ended." ] || fail "sweets_share with --wait wrote: $out"
# A program that waits itself: its Enter first, then the launcher's.
out=$("$pty_dialogue" '?waits' '<\n' '?waits' '<\n' '?ends' -- "$launcher" --wait hello; echo .) ||
  fail "hello with --wait did not wait twice"
[ "$out" = "Hello world
Wcisnij enter, aby zamknac program.$ended." ] || fail "hello with --wait wrote: $out"

# The program's exit status is passed on, with and without --wait.
printf '#!/bin/sh\nexit 3\n' > "$lib/hello"
status=0; "$launcher" hello </dev/null >/dev/null || status=$?
[ "$status" -eq 3 ] || fail "the launcher ended with $status, not the program's 3"
status=0; "$pty_dialogue" '?waits' '<\n' '?ends' -- "$launcher" --wait hello >/dev/null || status=$?
[ "$status" -eq 3 ] || fail "the launcher with --wait ended with $status, not the program's 3"

# Each console entry's command starts its program: with input at its end,
# the program's own output, then the ended line.
for program in $programs; do
  if [ "$(kind "$program")" != console ] || [ "$program" = hello ]; then continue; fi
  direct=$("$lib/$program" </dev/null; echo .)
  through=$(timeout 20 "$launcher" --wait "$program" </dev/null; echo .) || fail "$program's entry command failed"
  [ "$through" = "${direct%.}$ended." ] || fail "$program's entry command wrote: $through"
done

# --- the windowed programs through the launcher, from a folder without img ---
# Whether a picture of the game's window shows its pictures: cell 1 empty and
# the turn indicator a small nought; if not, says what it shows. A script, so
# that the display's shell below can wait for them too.
img="$root/usr/share/teaching-programs/noughts_crosses/img"
cat >"$root/game_shown" <<EOF
#!/bin/sh
# Colour of one pixel of a PNM stream, as "r g b".
pixel() { pamcut -left "\$1" -top "\$2" -width 1 -height 1 | pamtopnm -plain | sed -n '4,\$p' | tr -s ' \n' ' ' | sed 's/ *\$//'; }
cell=\$(pixel 74 74 < "\$1")
want_cell=\$(bmptopnm "$img/nic.bmp" 2>/dev/null | pixel 50 50)
[ "\$cell" = "\$want_cell" ] || { echo "cell 1 shows \$cell, not the empty cell's \$want_cell"; exit 1; }
turn=\$(pixel 543 69 < "\$1")
want_turn=\$(bmptopnm "$img/osmall.bmp" 2>/dev/null | pixel 15 5)
[ "\$turn" = "\$want_turn" ] || { echo "the turn indicator shows \$turn, not the small nought's \$want_turn"; exit 1; }
EOF
chmod +x "$root/game_shown"

mkdir "$root/elsewhere"
export ROOT="$root" LAUNCHER="$launcher"
# The game draws its pictures in its own time: its window is read until they
# show, for up to 20 s, far longer than that takes on a busy machine.
# shellcheck disable=SC2016 # the script's variables are expanded by its own shell
(cd "$root/elsewhere" && "$with_xvfb" -persist sh -eu -c '
  "$LAUNCHER" desk_calculator &
  calculator=$!
  timeout 20 xdotool search --sync --name "^Kalkulator$" >/dev/null || { kill "$calculator"; exit 1; }
  kill "$calculator"
  wait "$calculator" 2>/dev/null || true

  "$LAUNCHER" noughts_crosses &
  game=$!
  window=$(timeout 20 xdotool search --sync --name "^Tic Tac Toe v1.0$" | head -n 1)
  for _ in $(seq 200); do
    xwd -silent -id "$window" 2>/dev/null | xwdtopnm 2>/dev/null > "$ROOT/screen.pnm" || true
    if "$ROOT/game_shown" "$ROOT/screen.pnm" >/dev/null 2>&1; then break; fi
    sleep 0.1
  done
  kill "$game"
  wait "$game" 2>/dev/null || true
') || fail "the windowed programs did not open their windows through the launcher"
[ -s "$root/screen.pnm" ] || fail "no picture of the game's window"
shown=$("$root/game_shown" "$root/screen.pnm") || fail "$shown"
echo "install_test: the install tree, its entries and the launcher are as they should be"
