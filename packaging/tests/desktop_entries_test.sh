#!/bin/sh
# The desktop entries as installed into a temporary DESTDIR, for /usr and for
# another prefix: each valid and as it should be, with its icon in the theme,
# and its commands run as the desktop would run them.
# Usage: desktop_entries_test.sh <build folder> <source folder> <pty_dialogue>
set -eu
build=$1
source=$2
pty_dialogue=$3
# shellcheck source=packaging/tests/install_setup.sh
. "$source/packaging/tests/install_setup.sh"
# shellcheck source=packaging/tests/typing_steps.sh
. "$source/packaging/tests/typing_steps.sh"
without_documentation

# The stand-ins for the desktop's programs that an entry's command starts:
# a terminal as Debian's policy describes x-terminal-emulator (-T title,
# -e command...), which notes its title and runs the command in a terminal
# of its own; a viewer that notes the file it was asked to open and the
# locale's character set, or fails as xdg-open does on a desktop with none.
# They note into the folder $STUB_NOTES, which run_entry sets to $notes: this
# test's folder, or one of each check run side by side.
stubs="$work/stubs"
mkdir "$stubs"
cat >"$stubs/x-terminal-emulator" <<STUB
#!/bin/sh
[ "\$1" = -T ] && [ "\$3" = -e ] || { echo "x-terminal-emulator: \$*" >&2; exit 64; }
printf '%s\n' "\$2" >"\$STUB_NOTES/title"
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
{ locale charmap; printf '%s\n' "\$1"; } >"\$STUB_NOTES/viewed"
STUB
chmod +x "$stubs/x-terminal-emulator" "$stubs/xdg-open"
notes=$work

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
  STUB_NOTES="$notes" PATH="$stubs:$PATH" "$@"
}

# side_by_side <check>: runs <check> <program> for all the programs at once,
# each in the background with a notes folder of its own for the stubs; each
# failed check has said why, and the test fails once all have ended.
side_by_side() {
  pids=""
  for program in $programs; do
    notes="$work/$1 $program"
    mkdir "$notes"
    "$1" "$program" &
    pids="$pids $!"
  done
  notes=$work
  failed=0
  for pid in $pids; do
    wait "$pid" || failed=1
  done
  [ "$failed" -eq 0 ] || exit 1
}

# An entry as installed for /usr: check_entry <program>.
check_entry() {
  program=$1
  entry="$root/usr/share/applications/org.example.teaching_programs.$program.desktop"
  hints=$(desktop-file-validate "$entry" 2>&1) || fail "$entry is not valid: $hints"
  [ -z "$hints" ] || fail "desktop-file-validate on $program's entry: $hints"

  # A windowed program starts by the launcher, and its window's class is the
  # entry's (checked on the real window in windowed_launch_test.sh); a console
  # program opens in a terminal titled with its Polish name, checked as it runs
  # below.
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
  rm -f "$notes/viewed"
  LC_ALL=C DISPLAY=:99 run_entry "$entry" "$root" "Desktop Action ShowSource" ||
    fail "$program's source action failed"
  [ "$(cat "$notes/viewed")" = "UTF-8
$first" ] || fail "$program's source action opened $(cat "$notes/viewed"), not $first"
  shown=$(LC_ALL=C DISPLAY=:99 NO_VIEWER=1 TERMINAL_STEPS="$pager_steps" \
          run_entry "$entry" "$root" "Desktop Action ShowSource" | tr -d '\r') ||
    fail "$program's source action in a terminal failed"
  [ "$(cat "$notes/title")" = "$(basename "$first")" ] || fail "$program's source shown under the title $(cat "$notes/title")"
  # The pager's screen is 80 columns wide: the lines' starts are on it.
  last=$(grep -v '^[[:space:]]*$' "$first" | tail -n 1 | cut -c 1-40)
  head=$(head -n 1 "$first" | cut -c 1-40)
  printf '%s\n' "$shown" | grep -qF "$head" || fail "$program's source action does not show $first: $shown"
  if [ "$(wc -l <"$first")" -lt 20 ]; then
    printf '%s\n' "$shown" | grep -qF "$last" || fail "$program's source action does not show the end of $first"
  fi
}
side_by_side check_entry

# Installed for another prefix, in a folder whose name has a blank, the
# entries start the launcher there, and "Show the source" shows the sources
# installed there.
other="$work/other tree"
install_into "$other" "/opt/teaching programs"
# An entry as installed there: check_entry_in_opt <program>.
check_entry_in_opt() {
  program=$1
  entry="$other/opt/teaching programs/share/applications/org.example.teaching_programs.$program.desktop"
  hints=$(desktop-file-validate "$entry" 2>&1) || fail "$entry is not valid: $hints"
  [ -z "$hints" ] || fail "desktop-file-validate on $program's entry in /opt: $hints"
  rm -f "$notes/viewed"
  DISPLAY=:99 run_entry "$entry" "$other" "Desktop Action ShowSource" || fail "$program's source action in /opt failed"
  case $(sed -n 2p "$notes/viewed") in
    "$other/opt/teaching programs/share/teaching-programs/examples/$program/"*) ;;
    *) fail "$program's source action in /opt opened $(sed -n 2p "$notes/viewed")" ;;
  esac
}
side_by_side check_entry_in_opt
out=$(run_entry "$other/opt/teaching programs/share/applications/org.example.teaching_programs.count_to_ten.desktop" \
      "$other" </dev/null; echo .) || fail "count_to_ten's entry in /opt failed"
[ "$out" = "$(seq 10)
$ended." ] || fail "count_to_ten's entry in /opt wrote: $out"

# Each console entry's command starts its program in a terminal titled with
# its Polish name: with input at its end (no terminal to see the Enters
# through), the program's own output, then the ended line.
for program in $programs; do
  [ "$(kind "$program")" = console ] || continue
  entry="$root/usr/share/applications/org.example.teaching_programs.$program.desktop"
  direct=$("$lib/$program" </dev/null; echo .)
  through=$(run_entry "$entry" "$root" </dev/null; echo .) || fail "$program's entry command failed"
  [ "$through" = "${direct%.}$ended." ] || fail "$program's entry command wrote: $through"
  [ "$(cat "$notes/title")" = "$(key "$entry" "Name[pl]")" ] || fail "$program's terminal is titled $(cat "$notes/title")"
done

# In its terminal, no program's window closes before its last text could be
# read, whatever was typed, and it asks for no Enter more than needed: each
# case of the table, in the terminal the entry opens. The window shows the
# program's output for what was typed, byte for byte, and the ended line
# where it waits.
# run_case <number> <program> <waits|closes> <typed>: one case; a failure is
# noted in $work/case<number>/failed.
run_case() {
  # shellcheck disable=SC2059 # the case's text is printf's format
  typed=$(printf "$4" | sed 's/{secret}/84/'; echo .); typed=${typed%.}
  steps=$(typing_steps "$typed" '\n')
  want=$(printf '%s' "$typed" | "$lib/$2"; echo .)
  want=${want%.}
  case $3 in
    waits) steps="$steps '?waits' '?shows Nacisnij Enter' '<\\n' '?ends'"; want="$want$ended" ;;
    closes) steps="$steps '?ends'" ;;
  esac
  notes="$work/case$1"
  mkdir "$notes"
  shown=$(TERMINAL_STEPS="$steps" \
          run_entry "$root/usr/share/applications/org.example.teaching_programs.$2.desktop" "$root"; echo .) ||
    { printf '%s, typed %s: the window does not do as it should (it %s): %s\n' "$2" "$4" "$3" "$shown" >"$notes/failed"
      return; }
  [ "$shown" = "$want." ] || printf '%s, typed %s: the window shows %s\n' "$2" "$4" "$shown" >"$notes/failed"
}
number=0
pids=""
while read -r program what typed; do
  case $program in "" | "#"*) continue ;; esac
  number=$((number + 1))
  run_case "$number" "$program" "$what" "$typed" &
  pids="$pids $!"
done <"$source/packaging/tests/console_window_cases"
for pid in $pids; do wait "$pid"; done
failed=$(cat "$work"/case*/failed 2>/dev/null || true)
[ -z "$failed" ] || fail "$failed"
notes=$work
echo "desktop_entries_test: the desktop entries are as they should be, and their commands do what they should"
