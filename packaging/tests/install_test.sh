#!/bin/sh
# The install tree, put into a temporary DESTDIR: what it holds, its desktop
# entries against the tree, and the launcher as its users meet it.
# Usage: install_test.sh <build folder> <source folder> <with_xvfb> <pty_dialogue>
set -eu
build=$1
source=$2
with_xvfb=$3
pty_dialogue=$4
# The tree goes in a folder whose name has a blank, as a pupil's home may.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root="$work/class room"
mkdir "$root"
fail() { echo "install_test: $*" >&2; exit 1; }

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null

list="$source/programs.list"
programs=$(awk '!/^#/ && NF { print $1 }' "$list")
kind() { awk -v name="$1" '!/^#/ && $1 == name { sub(/\+wait$/, "", $2); print $2 }' "$list"; }
waited() { awk -v name="$1" '!/^#/ && $1 == name && $2 == "console+wait" { found = 1 } END { exit !found }' "$list"; }
launcher="$root/usr/bin/teaching-programs"
lib="$root/usr/lib/teaching-programs"
examples="$root/usr/share/teaching-programs/examples"
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:[A-Z]*=//p' "$build/CMakeCache.txt")

# --- the tree: exactly these files (the icons and the software centres'
# metadata have tests of their own), with these modes ---
expected=$(
  {
    echo "755 usr/bin/teaching-programs"
    echo "644 usr/share/man/man1/teaching-programs.1"
    echo "644 usr/share/man/pl/man1/teaching-programs.1"
    echo "644 usr/share/teaching-programs/programs.list"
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

# What follows works without the documentation, as on a machine whose dpkg
# leaves it out (path-exclude=/usr/share/doc/*).
rm -rf "$root/usr/share/doc"

# --- the desktop entries ---
# The value of a key in the main group (or in the group given).
key() { awk -v key="$2" -v group="${3:-Desktop Entry}" '
  /^\[/ { in_group = ($0 == "[" group "]") }
  in_group && index($0, key "=") == 1 { print substr($0, length(key) + 2) }' "$1"; }

# The stand-ins for the desktop's programs that an entry's command starts:
# a terminal as Debian's policy describes x-terminal-emulator (-T title,
# -e command...), which notes its title and runs the command in a terminal
# of its own; a viewer that notes the file it was asked to open and the
# locale's character set, or fails as xdg-open does on a desktop with none.
stubs="$work/stubs"
mkdir "$stubs"
cat >"$stubs/x-terminal-emulator" <<STUB
#!/bin/sh
[ "\$1" = -T ] && [ "\$3" = -e ] || { echo "x-terminal-emulator: \$*" >&2; exit 64; }
printf '%s\n' "\$2" >"$work/title"
shift 3
if [ -n "\${TERMINAL_STEPS:-}" ]; then
  eval "set -- \$TERMINAL_STEPS -- \"\\\$@\""
  TERM=xterm exec "$pty_dialogue" "\$@"
fi
exec "\$@"
STUB
cat >"$stubs/xdg-open" <<STUB
#!/bin/sh
[ -z "\${NO_VIEWER:-}" ] || { echo "xdg-open: no method available for opening '\$1'" >&2; exit 3; }
{ locale charmap; printf '%s\n' "\$1"; } >"$work/viewed"
STUB
chmod +x "$stubs/x-terminal-emulator" "$stubs/xdg-open"

if command -v less >/dev/null 2>&1; then
  pager_steps="'?waits' '<q\n' '?ends'"
else
  pager_steps="'?waits' '<q' '?waits' '<\n' '?ends'"
fi

# Runs the command line of an entry's Exec key (of its main group, or of the
# group given) as the desktop would, with the tree installed under <tree>
# standing for its prefix: run_entry <entry> <tree> [<group>].
run_entry() {
  tree=$2
  exec_line=$(key "$1" Exec "${3:-Desktop Entry}" | sed 's/\\\\/\\/g')
  eval "set -- $exec_line"
  for argument; do
    shift
    case $argument in /*/bin/teaching-programs) argument="$tree$argument" ;; esac
    set -- "$@" "$argument"
  done
  PATH="$stubs:$PATH" "$@"
}

for program in $programs; do
  entry="$root/usr/share/applications/org.example.teaching_programs.$program.desktop"
  hints=$(desktop-file-validate "$entry" 2>&1) || fail "$entry is not valid: $hints"
  [ -z "$hints" ] || fail "desktop-file-validate on $program's entry: $hints"

  # A windowed program starts by the launcher, and its window's class is the
  # entry's (checked on the real window below); a console program opens in a
  # terminal titled with its Polish name, checked as it runs below.
  exec_line=$(key "$entry" Exec)
  case $(kind "$program") in
    console) want_exec="/usr/bin/teaching-programs --terminal \"$(key "$entry" "Name[pl]")\" $program"; want_class="" ;;
    window) want_exec="/usr/bin/teaching-programs $program"; want_class=$program ;;
  esac
  [ "$exec_line" = "$want_exec" ] || fail "$program's Exec=$exec_line, not $want_exec"
  [ "$(key "$entry" Terminal)" = false ] || fail "$program's entry leaves the terminal to the desktop"
  [ "$(key "$entry" StartupWMClass)" = "$want_class" ] || fail "$program's entry has the window class $(key "$entry" StartupWMClass)"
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

  # "Show the source" shows its first source, in the C locale too: in the
  # desktop's viewer where there is one, else paged in a terminal (by less,
  # which q ends; or, where there is none, by more, after which the launcher
  # waits for Enter).
  [ "$(key "$entry" Actions)" = "ShowSource;" ] || fail "$program's entry has no action to show its source"
  for first in "$examples/$program"/*.cpp; do
    case ${first##*/} in Unit1.cpp | mainicon.cpp | "$program.cpp") ;; *) break ;; esac
  done
  rm -f "$work/viewed"
  LC_ALL=C DISPLAY=:99 run_entry "$entry" "$root" "Desktop Action ShowSource" ||
    fail "$program's source action failed"
  [ "$(cat "$work/viewed")" = "UTF-8
$first" ] || fail "$program's source action opened $(cat "$work/viewed"), not $first"
  shown=$(LC_ALL=C DISPLAY=:99 NO_VIEWER=1 TERMINAL_STEPS="$pager_steps" \
          run_entry "$entry" "$root" "Desktop Action ShowSource" | tr -d '\r') ||
    fail "$program's source action in a terminal failed"
  [ "$(cat "$work/title")" = "$(basename "$first")" ] || fail "$program's source shown under the title $(cat "$work/title")"
  # The pager's screen is 80 columns wide: the lines' starts are on it.
  last=$(grep -v '^[[:space:]]*$' "$first" | tail -n 1 | cut -c 1-40)
  head=$(head -n 1 "$first" | cut -c 1-40)
  printf '%s\n' "$shown" | grep -qF "$head" || fail "$program's source action does not show $first: $shown"
  if [ "$(wc -l <"$first")" -lt 20 ]; then
    printf '%s\n' "$shown" | grep -qF "$last" || fail "$program's source action does not show the end of $first"
  fi
done

# Installed for another prefix, in a folder whose name has a blank, the
# entries start the launcher there, and "Show the source" shows the sources
# installed there.
other="$work/other tree"
DESTDIR="$other" cmake --install "$build" --prefix "/opt/teaching programs" >/dev/null
for program in $programs; do
  entry="$other/opt/teaching programs/share/applications/org.example.teaching_programs.$program.desktop"
  hints=$(desktop-file-validate "$entry" 2>&1) || fail "$entry is not valid: $hints"
  [ -z "$hints" ] || fail "desktop-file-validate on $program's entry in /opt: $hints"
  rm -f "$work/viewed"
  DISPLAY=:99 run_entry "$entry" "$other" "Desktop Action ShowSource" || fail "$program's source action in /opt failed"
  case $(sed -n 2p "$work/viewed") in
    "$other/opt/teaching programs/share/teaching-programs/examples/$program/"*) ;;
    *) fail "$program's source action in /opt opened $(sed -n 2p "$work/viewed")" ;;
  esac
done
out=$(run_entry "$other/opt/teaching programs/share/applications/org.example.teaching_programs.count_to_ten.desktop" \
      "$other" </dev/null) || fail "count_to_ten's entry in /opt failed"
[ "$out" = "$(seq 10)" ] || fail "count_to_ten's entry in /opt wrote: $out"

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

# Its manual page, in English and in Polish, as man shows it at any width:
# no word broken at a line's end (a path copied from it is whole), every
# program on a line with what it does, the changelog's date, the folders.
changelog_date=$(date -u -d "$(sed -n 's/^ -- .*>  //p' "$source/debian/changelog" | head -n 1)" +%Y-%m-%d)
for language in en pl; do
  case $language in
    en) page="$root/usr/share/man/man1/teaching-programs.1"; sections="FILES|SEE ALSO" ;;
    pl) page="$root/usr/share/man/pl/man1/teaching-programs.1"; sections="PLIKI|ZOBACZ TAKŻE" ;;
  esac
  for width in 40 60 80 100 120; do
    broken=$(MANWIDTH=$width LC_ALL=C.UTF-8 man -l "$page" 2>&1 | grep -E '[-‐]$' || true)
    [ -z "$broken" ] || fail "the $language manual page breaks lines at $width columns: $broken"
  done
  shown=$(MANWIDTH=200 LC_ALL=C.UTF-8 man -l "$page" 2>&1)
  for program in $programs; do
    case $language in
      en) description=$(awk -v name="$program" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }' "$list") ;;
      pl) description=$(key "$root/usr/share/applications/org.example.teaching_programs.$program.desktop" "Comment[pl]") ;;
    esac
    printf '%s\n' "$shown" | tr -s ' ' | grep -qxF " $program $description" ||
      fail "the $language manual page does not show $program with what it does: $description"
  done
  [ "$(sed -n 's/^\.TH [^ ]* 1 "\([^"]*\)".*/\1/p' "$page")" = "$changelog_date" ] ||
    fail "the $language manual page is not dated $changelog_date, the changelog's date"
  [ "$(printf '%s\n' "$shown" | grep -cxE "$sections")" -eq 2 ] || fail "the $language manual page lacks $sections"
  printf '%s\n' "$shown" | grep -qxF "       /usr/share/teaching-programs/examples/" ||
    fail "the $language manual page does not name the sources' folder"
done

# What the launcher refuses: a message, no program started, exit status 2.
# refused <what it says> [<argument>...]
refused() {
  says=$1
  shift
  status=0
  out=$("$launcher" "$@" 2>"$work/err" </dev/null) || status=$?
  if [ "$status" -ne 2 ] || [ -n "$out" ]; then fail "launcher $*: status $status, output $out"; fi
  grep -qF "$says" "$work/err" || fail "launcher $* says: $(cat "$work/err")"
}
for name in nope ../bin/teaching-programs 'hell\157' ""; do
  refused "no program named '$name'" "$name"
done
refused "no program named 'nope'" source nope
refused "the programs take no arguments" month_days x
refused "the programs take no arguments" --wait month_days x
refused "unknown option '--nope'" --nope
refused "unknown option '-x'" -x month_days
refused "Usage: teaching-programs" --wait
refused "Usage: teaching-programs" source
refused "Usage: teaching-programs" source month_days x
refused "Usage: teaching-programs" --terminal month_days
refused "no program named 'nope'" --terminal Nope nope
refused "Usage: teaching-programs" copy
refused "no program named 'nope'" copy nope
refused "Usage: teaching-programs" copy hello a b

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

# Each console entry's command starts its program in a terminal titled with
# its Polish name: with input at its end, the program's own output, then the
# ended line where programs.list marks it.
for program in $programs; do
  [ "$(kind "$program")" = console ] || continue
  entry="$root/usr/share/applications/org.example.teaching_programs.$program.desktop"
  direct=$("$lib/$program" </dev/null; echo .)
  want="${direct%.}"
  if waited "$program"; then want="$want$ended"; fi
  through=$(run_entry "$entry" "$root" </dev/null; echo .) || fail "$program's entry command failed"
  [ "$through" = "$want." ] || fail "$program's entry command wrote: $through"
  [ "$(cat "$work/title")" = "$(key "$entry" "Name[pl]")" ] || fail "$program's terminal is titled $(cat "$work/title")"
done
# In its terminal, a program that waits itself closes on its own Enter.
out=$(TERMINAL_STEPS="'?waits' '<\n' '?ends'" \
      run_entry "$root/usr/share/applications/org.example.teaching_programs.hello.desktop" "$root"; echo .) ||
  fail "hello's entry does not close on hello's one Enter"
[ "$out" = "Hello world
Wcisnij enter, aby zamknac program.." ] || fail "hello's entry wrote: $out"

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

# --- a pupil's copy ---
# Copied into a folder whose name has a blank, a program builds with make and
# runs with make run, and builds again once changed.
copies="$work/pupil's copies"
mkdir "$copies"
(cd "$copies" && "$launcher" copy hello >/dev/null) || fail "copying hello failed"
(cd "$copies/hello" && make -s) || fail "the copy of hello does not build"
out=$(cd "$copies/hello" && "$pty_dialogue" '?waits' '<\n' '?ends' -- make -s run) || fail "make run of hello's copy failed"
[ "$out" = "Hello world
Wcisnij enter, aby zamknac program." ] || fail "make run of hello's copy wrote: $out"
sed -i 's/Hello world/Hello class/' "$copies/hello/main.cpp" || fail "the copy of hello cannot be changed"
out=$(cd "$copies/hello" && make -s run </dev/null) || fail "make run of the changed copy failed"
[ "$out" = "Hello class
Wcisnij enter, aby zamknac program." ] || fail "the changed copy of hello wrote: $out"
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
# The windowed programs build against the installed layer (built with the
# sanitizers, it needs them to link); the game's copy has its pictures.
link=""
if grep -qx 'SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then link=-fsanitize=address,undefined; fi
for program in desk_calculator noughts_crosses; do
  (cd "$copies" && "$launcher" copy "$program" >/dev/null) || fail "copying $program failed"
  (cd "$copies/$program" && make -s LDFLAGS="$link" >/dev/null) || fail "the copy of $program does not build"
done
cmp -s "$copies/noughts_crosses/img/nic.bmp" "$root/usr/share/teaching-programs/noughts_crosses/img/nic.bmp" ||
  fail "the game's copy lacks its pictures"

# --- the windowed programs through the launcher, from a folder without img ---
# Whether a picture of the game's window shows its pictures, as installed.
img="$root/usr/share/teaching-programs/noughts_crosses/img"
game_shown() { "$source/packaging/tests/game_shown" "$1" "$img"; }

mkdir "$root/elsewhere"
export ROOT="$root" LAUNCHER="$launcher" COPIES="$copies" GAME_SHOWN="$source/packaging/tests/game_shown" IMG="$img"
# The game draws its pictures in its own time: its window is read until they
# show, for up to 20 s, far longer than that takes on a busy machine.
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
  window=$(timeout 20 xdotool search --sync --name "^Tic Tac Toe v1.0$" | head -n 1)
  xprop -id "$window" WM_CLASS > "$ROOT/noughts_crosses.class"
  for _ in $(seq 200); do
    xwd -silent -id "$window" 2>/dev/null | xwdtopnm 2>/dev/null > "$ROOT/screen.pnm" || true
    if "$GAME_SHOWN" "$ROOT/screen.pnm" "$IMG" >/dev/null 2>&1; then break; fi
    sleep 0.1
  done
  kill "$game"
  wait "$game" 2>/dev/null || true

  # The pupil'"'"'s copy of the game, by make run in its folder.
  (cd "$COPIES/noughts_crosses" && exec make -s run) &
  copy=$!
  window=$(timeout 20 xdotool search --sync --name "^Tic Tac Toe v1.0$" | head -n 1)
  for _ in $(seq 200); do
    xwd -silent -id "$window" 2>/dev/null | xwdtopnm 2>/dev/null > "$ROOT/copy.pnm" || true
    if "$GAME_SHOWN" "$ROOT/copy.pnm" "$IMG" >/dev/null 2>&1; then break; fi
    sleep 0.1
  done
  xdotool windowkill "$window"
  wait "$copy" 2>/dev/null || true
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
game_shown "$root/copy.pnm" >/dev/null || fail "the copy of the game does not show its pictures"
echo "install_test: the install tree, its entries and the launcher are as they should be"
