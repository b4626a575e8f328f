#!/bin/sh
# The Windows zip and installer, as script/package --windows makes them: two
# builds in two folders give the same bytes; the zip holds the tested
# programs (stripped), CZYTAJ.txt, the licence and the pupils' sources; the
# installer, under Wine as a user without administrator rights and then as
# one with them, installs silently, its Start-menu shortcuts start every
# program (the windowed ones on a virtual display, the game showing its
# pictures), and its uninstaller leaves nothing behind.
# Once passed, the test is skipped until the files git tracks change, as the
# Debian package's test is.
# Usage: windows_packages_test.sh <source folder> <Linux build folder>
#          <Windows build's bin folder> <read_shortcut.exe> <windows_probe.exe>
set -eu
source=$1
build=$2
windows_bin=$3
read_shortcut=$4
probe=$5
work="$build/windows_packages_test"
tested="$build/windows_packages_test.tested"
tree=$("$source/script/package" --tree-id --uncommitted)
if [ "$(cat "$tested" 2>/dev/null)" = "$tree" ]; then
  echo "windows_packages_test: unchanged since last tested"
  exit 77
fi
# Wine's services keep the display of the prefix's first program, so the
# whole test runs on a virtual display of its own, for the windowed programs.
if [ -z "${WINDOWS_PACKAGES_TEST_DISPLAY:-}" ]; then
  WINDOWS_PACKAGES_TEST_DISPLAY=1 exec "$source/tests/support/with_xvfb" -persist "$0" "$@"
fi
rm -f "$tested"
wine="$work/wine"
rm -rf "$work"
mkdir -p "$work"
# shellcheck disable=SC2317 # run by the trap
cleanup() {
  "$source/tests/support/with_wine" stop "$wine" || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
# (printf, not echo: the messages hold Windows paths, whose backslashes echo reads.)
fail() { printf 'windows_packages_test: %s\n' "$*" >&2; exit 1; }
# A Wine command that ran past its bound ends the test, from a subshell too.
test_shell=$$
trap 'exit 1' USR1

# --- two builds of the same tree, from copies in different folders ---
for copy in first second; do
  "$source/script/package" --windows "$work/$copy" >"$work/$copy.log" 2>&1 || {
    tail -n 40 "$work/$copy.log" >&2
    fail "the $copy build failed"
  }
done
zip=$(ls "$work"/first/teaching-programs_*_windows-x64.zip)
setup=$(ls "$work"/first/teaching-programs_*_windows-x64-setup.exe)
for file in "$zip" "$setup"; do
  cmp "$file" "$work/second/$(basename "$file")" || fail "two builds of the same tree differ: $(basename "$file")"
done

# --- the zip ---
unzip -q "$zip" -d "$work/zip"
top="$work/zip/teaching-programs"
[ "$(ls "$work/zip")" = teaching-programs ] || fail "the zip holds more than teaching-programs/: $(ls "$work/zip")"
# Its entries sorted, each at the time of the last changelog entry, with no
# extra fields.
names=$(unzip -Z1 "$zip")
[ "$names" = "$(printf '%s\n' "$names" | LC_ALL=C sort)" ] || fail "the zip's entries are not sorted"
stamp=$(cd "$source" && dpkg-parsechangelog -S Timestamp)
when=$(TZ=UTC date -d "@$stamp" +%Y%m%d.%H%M%S)
times=$(TZ=UTC unzip -Z -T "$zip" | awk '$1 ~ /^[-d]/ { print $7 }' | sort -u)
[ "$times" = "$when" ] || fail "the zip's times are not the changelog's $when: $times"
unzip -Z -v "$zip" | grep 'length of extra field:' | grep -qv ' 0 bytes' && fail "the zip's entries carry extra fields"

# The programs: the tested ones, stripped (strip writes SOURCE_DATE_EPOCH as
# their time); nothing beside them but Windows' own DLLs.
programs=$(find "$windows_bin" -maxdepth 1 -name '*.exe' -printf '%f\n' | sed 's/\.exe$//' | LC_ALL=C sort)
[ -n "$programs" ] || fail "no programs in $windows_bin"
for program in $programs; do
  SOURCE_DATE_EPOCH=$stamp x86_64-w64-mingw32-strip -o "$work/stripped.exe" "$windows_bin/$program.exe"
  cmp -s "$work/stripped.exe" "$top/$program.exe" || fail "$program.exe in the zip is not the tested program, stripped"
  dlls=$(x86_64-w64-mingw32-objdump -p "$top/$program.exe" | awk '/DLL Name:/ { print $3 }')
  printf '%s\n' "$dlls" | grep -qiv -E '^(kernel32|msvcrt|user32|gdi32|comctl32|comdlg32|advapi32|shell32|ole32|oleaut32|uxtheme|shcore)\.dll$' &&
    fail "$program.exe needs a DLL that Windows does not have: $(printf '%s ' "$dlls")"
done
# Nothing else at the top but the game's pictures when the game is there.
expected=$({
  printf '%s\n' CZYTAJ.txt LICENSE kod
  printf '%s\n' "$programs" | sed 's/$/.exe/'
  [ -e "$windows_bin/noughts_crosses.exe" ] && echo img
} | LC_ALL=C sort)
actual=$(find "$top" -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort)
[ "$actual" = "$expected" ] || fail "the zip's folder holds $(printf '%s ' "$actual"), not $(printf '%s ' "$expected")"
if [ -d "$top/img" ]; then
  diff -r "$source/noughts_crosses/img" "$top/img" >/dev/null || fail "img/ is not the game's pictures"
fi
cmp -s "$source/LICENSE" "$top/LICENSE" || fail "LICENSE is not the project's"
# The pupils' sources are those the Linux package installs.
"$source/packaging/tests/install_tree" "$build" "$work/tree" /usr
examples=$(find "$work/tree" -type d -name examples)
[ "$(find "$top/kod" -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort)" = "$programs" ] ||
  fail "kod/ does not hold a folder a program"
for program in $programs; do
  diff -r "$examples/$program" "$top/kod/$program" >/dev/null || fail "kod/$program/ is not the program's sources"
done
# CZYTAJ.txt: UTF-8 with a byte-order mark, each line ended by CR LF, every
# program named.
readme="$top/CZYTAJ.txt"
[ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "CZYTAJ.txt has no byte-order mark"
iconv -f UTF-8 -t UTF-8 "$readme" >/dev/null || fail "CZYTAJ.txt is not UTF-8"
[ "$(tr -cd '\n' <"$readme" | wc -c)" = "$(grep -c "$(printf '\r')\$" "$readme")" ] ||
  fail "a line of CZYTAJ.txt does not end with CR LF"
for program in $programs; do
  grep -q "$program\.exe" "$readme" || fail "CZYTAJ.txt does not name $program.exe"
done

# --- the installer, under Wine ---
"$source/tests/support/with_wine" start "$wine"
# Every Wine command ends within 50 s, or is ended and the test fails,
# naming it; a program waited for in the background, within the same bound.
bounded_run() {
  status=0
  timeout -k 5 50 "$wine/run" "$@" || status=$?
  if [ "$status" = 124 ] || [ "$status" = 137 ]; then
    printf 'windows_packages_test: waited 50 s for %s to end, and ended it\n' "$*" >&2
    kill -USR1 "$test_shell"
  fi
  return "$status"
}
run=bounded_run
# ends_within <seconds> <pid> <what>: waits for a background process to end,
# at most that long; else fails, saying what it waited for (the cleanup
# then ends every program of the prefix).
ends_within() {
  since=$(date +%s)
  while kill -0 "$2" 2>/dev/null; do
    [ $(($(date +%s) - since)) -le "$1" ] || fail "waited $1 s for $3"
    sleep 0.1
  done
}
prefix="$wine/prefix"
# Wine's X11 driver manages no window itself: without a window manager it
# would otherwise wait about 2 s on each close.
"$run" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || fail "reg add failed"
# The prefix's files (the system's temporary folder aside, where Windows
# keeps the uninstaller's copy of itself until it next starts) and the
# registry's software keys.
snapshot() {
  (cd "$prefix/drive_c" && find . -mindepth 1 | grep -v '^\./users/[^/]*/Temp\(/\|$\)' | LC_ALL=C sort) >"$work/$1.files"
  for hive in HKCU HKLM; do
    "$run" reg export "$hive\\Software" "$("$run" winepath -w "$work/$1.$hive" 2>/dev/null)" /y >/dev/null 2>&1 ||
      fail "reg export $hive failed"
  done
}
unix_path() { "$run" winepath -u "$1" 2>/dev/null; }
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\teaching-programs'
# A program's kind in programs.list.
kind_of() { awk -v p="$1" '$1 == p { print $2 }' "$source/programs.list"; }
# What a console exercise writes on an empty input, as its Linux build writes
# it, with Windows' line ends; through the launcher, its closing line follows.
expected_output() {
  "$build/bin/$1" </dev/null | perl -pe 's/\n/\r\n/g'
  [ "$2" = launcher ] && printf '\r\nProgram sie zakonczyl. Nacisnij Enter, aby zamknac okno.\r\n'
  true
}

# starts_window <target> <start-in folder> <program>: started as its shortcut
# starts it, a windowed program opens its window (the game's showing the
# empty cell 1 and the small nought of the turn indicator, as designed at
# 96 dpi, from the client area's corner) and ends with status 0 once it is
# asked to close.
starts_window() {
  case $3 in
    desk_calculator) title=Kalkulator ;;
    noughts_crosses) title='Tic Tac Toe v1.0' ;;
    *) fail "no window title known for $3" ;;
  esac
  # Its output is not the caller's: what stays open of it must not hold
  # up the command substitution that check_install runs in.
  (cd "$2" && "$run" "$1" >"$work/window.out") &
  started=$!
  area=""
  since=$(date +%s)
  until [ -n "$area" ]; do
    [ $(($(date +%s) - since)) -le 40 ] || fail "$3 opened no window \"$title\" within 40 s"
    area=$("$run" "$probe" window "$title" 2>/dev/null | tr -d '\r' | head -n 1)
    [ -n "$area" ] || sleep 0.1
  done
  if [ "$3" = noughts_crosses ]; then
    x=${area%% *}
    y=${area#* }
    y=${y%% *}
    tries=0
    until xwd -silent -root | xwdtopnm 2>/dev/null >"$work/screen.pnm" &&
      shown=$("$source/packaging/tests/game_shown" "$work/screen.pnm" "$source/noughts_crosses/img" "$x" "$y"); do
      tries=$((tries + 1))
      [ "$tries" -le 20 ] || fail "the game's window: $shown"
      sleep 0.1
    done
  fi
  # Without /F, taskkill asks the program's windows to close.
  "$run" taskkill /im "$3.exe" >/dev/null 2>&1 || fail "taskkill could not ask $3 to close"
  # A program still running then either kept its window (it did not take
  # the request to close: its fault) or closed it and did not end.
  since=$(date +%s)
  while kill -0 "$started" 2>/dev/null; do
    if [ $(($(date +%s) - since)) -gt 30 ]; then
      if "$run" "$probe" window "$title" >/dev/null 2>&1; then
        fail "$3 kept its window \"$title\" 30 s after taskkill asked it to close"
      fi
      fail "$3 closed its window on taskkill but had not ended 30 s later"
    fi
    sleep 0.1
  done
  status=0
  wait "$started" || status=$?
  [ "$status" = 0 ] || fail "$3 ended with status $status once closed"
}

# check_install <hive> <Windows folder of the start menu's programs>
check_install() {
  hive=$1
  location=$("$run" reg query "$hive\\$uninstall_key" /v InstallLocation 2>/dev/null | awk '/InstallLocation/ { $1 = $2 = ""; sub(/^ +/, ""); print }' | tr -d '\r')
  [ -n "$location" ] || fail "no entry in $hive's list of installed programs"
  folder=$(unix_path "$location")
  for program in $programs; do
    cmp -s "$top/$program.exe" "$folder/$program.exe" || fail "$program.exe is not installed as in the zip"
  done
  diff -r "$top/kod" "$folder/kod" >/dev/null || fail "the sources are not installed as in the zip"
  menu="$(unix_path "$2")/Programy do nauki programowania"
  [ -d "$menu" ] || fail "no Start-menu folder $menu"
  count=0
  for link in "$menu"/*.lnk; do
    count=$((count + 1))
    "$run" "$read_shortcut" "$("$run" winepath -w "$link" 2>/dev/null)" | tr -d '\r' >"$work/link"
    target=$(sed -n 1p "$work/link")
    arguments=$(sed -n 2p "$work/link")
    start_in=$(sed -n 3p "$work/link")
    [ "$start_in" = "$location" ] || fail "$(basename "$link") starts in $start_in"
    # A console exercise whose menu entry waits on Linux starts through the
    # launcher; it runs to its end on an empty input, then the closing line.
    # Every other program starts directly.
    case $arguments in
      "--wait "*)
        program=${arguments#--wait }
        [ "$target" = "$location\\teaching-programs.exe" ] || fail "$(basename "$link") starts $target"
        kind_of "$program" | grep -qx 'console+wait' || fail "$(basename "$link") waits for a program that does not"
        ;;
      "")
        if [ "$target" = "$location\\kod" ]; then
          program=kod
        else
          program=$(basename "$(unix_path "$target")" .exe)
          [ "$target" = "$location\\$program.exe" ] || fail "$(basename "$link") starts $target"
          kind_of "$program" | grep -qx 'console+wait' && fail "$(basename "$link") does not wait for $program"
        fi
        ;;
      *) fail "$(basename "$link") passes $arguments" ;;
    esac
    if [ "$program" != kod ] && kind_of "$program" | grep -q '^console'; then
      # Tried once more when Wine could not start the program (see below).
      for attempt in 1 2; do
        status=0
        # shellcheck disable=SC2086 # the arguments are "" or "--wait <program>"
        (cd "$folder" && "$run" "$target" $arguments </dev/null >"$work/out" 2>"$work/errors") || status=$?
        if [ "$attempt" = 2 ] || ! grep -q '(error 1359)' "$work/errors"; then break; fi
        printf 'windows_packages_test: Wine could not start %s under load: %s; once more\n' "$program" "$(cat "$work/errors")" >&2
      done
      [ "$status" = 0 ] || fail "$(basename "$link"): exit status $status: $(cat "$work/errors")"
      if [ -n "$arguments" ]; then way=launcher; else way=direct; fi
      expected_output "$program" "$way" >"$work/expected"
      cmp -s "$work/expected" "$work/out" ||
        fail "$(basename "$link") did not run $program as expected: $(od -c "$work/out" | head -n 5)"
    fi
    if [ "$program" != kod ] && kind_of "$program" | grep -qx window; then
      starts_window "$target" "$(unix_path "$start_in")" "$program"
    fi
    title=$(basename "$link" .lnk)
    if [ "$program" = kod ]; then
      [ "$title" = "Kod źródłowy programów" ] || fail "the sources' shortcut is named $title"
    else
      name=$(awk -v p="$program" '$0 == p { found = 1; next } /^[^ ]/ { found = 0 }
        found && $1 == "name.pl" { $1 = ""; sub(/^ +/, ""); print }' "$source/menu_entries.list")
      [ "$title" = "$name" ] || fail "the shortcut to $program is named $title, not $name"
    fi
  done
  [ "$count" = $(($(printf '%s\n' "$programs" | wc -l) + 1)) ] || fail "$count shortcuts, not one a program and the sources'"
  # Started from its shortcut, sweets_share (which ends right after its
  # answer) keeps its window open until one more Enter.
  # Once the program's answer and the closing line are out, the launcher
  # must still be waiting. Wine, not the launcher, is at fault when it cannot
  # start the program (error 1359, an internal error, seen under load): that
  # is tried once more.
  for attempt in 1 2; do
    rm -f "$work/input"
    mkfifo "$work/input"
    (cd "$folder" && "$run" "$location\\teaching-programs.exe" --wait sweets_share <"$work/input" >"$work/out" 2>"$work/errors") &
    waiting=$!
    exec 3>"$work/input"
    printf '3\r\n7\r\n' >&3
    since=$(date +%s)
    until grep -q 'Nacisnij Enter' "$work/out" || ! kill -0 "$waiting" 2>/dev/null; do
      [ $(($(date +%s) - since)) -le 40 ] || fail "waited 40 s for sweets_share's answer under the launcher: $(od -c "$work/out" | head -n 5)"
      sleep 0.1
    done
    if [ "$attempt" = 1 ] && grep -q '(error 1359)' "$work/errors"; then
      printf 'windows_packages_test: Wine could not start sweets_share under load: %s; once more\n' "$(cat "$work/errors")" >&2
      exec 3>&-
      ends_within 30 "$waiting" "the launcher to end after Wine could not start sweets_share"
      continue
    fi
    break
  done
  sleep 1
  kill -0 "$waiting" 2>/dev/null || fail "the launcher did not wait for Enter after the program: $(cat "$work/errors")"
  printf '\r\n' >&3
  exec 3>&-
  ends_within 30 "$waiting" "the launcher to end on Enter"
  wait "$waiting" || fail "the launcher ended with an error: $(cat "$work/errors")"
  rm "$work/input"
  grep -q 'Cukierki dla Jasia na wieczor:1' "$work/out" || fail "the launcher did not run sweets_share"
  printf '%s\n' "$location"
}

# The uninstaller copies itself to the temporary folder and returns at once;
# its copy has finished once the list entry and the folder are gone.
uninstall() {
  hive=$1
  location=$2
  "$run" "$location\\uninstall.exe" /S || fail "the uninstaller failed"
  since=$(date +%s)
  while "$run" reg query "$hive\\$uninstall_key" >/dev/null 2>&1 || [ -d "$(unix_path "$location")" ]; do
    [ $(($(date +%s) - since)) -le 40 ] || fail "the uninstaller left $location or its entry in $hive after 40 s"
    sleep 0.2
  done
}

# The user's folders, asked before the first snapshot, so that what Wine's
# own tools write on their first run is in both.
appdata=$("$run" cmd /c echo %APPDATA% | tr -d '\r')
local_appdata=$("$run" cmd /c echo %LOCALAPPDATA% | tr -d '\r')
"$run" reg query "HKLM\\$uninstall_key" >/dev/null 2>&1 && fail "the new prefix already has the programs"
snapshot before
# As a user without administrator rights (Wine's user is an administrator,
# so the installer is told), then as one with them.
"$run" "$setup" /S /CurrentUser || fail "the per-user install failed"
"$run" reg query "HKLM\\$uninstall_key" >/dev/null 2>&1 && fail "a per-user install wrote to HKLM"
location=$(check_install HKCU "$appdata\Microsoft\Windows\Start Menu\Programs")
[ "$location" = "$local_appdata\Programs\teaching-programs" ] || fail "the per-user install went to $location"
uninstall HKCU "$location"
"$run" "$setup" /S || fail "the install for all users failed"
location=$(check_install HKLM 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs')
[ "$location" = 'C:\Program Files\teaching-programs' ] || fail "the install for all users went to $location"
uninstall HKLM "$location"
snapshot after
diff "$work/before.files" "$work/after.files" >&2 || fail "the uninstallers left files behind"
# Wine's own network service fills in the network cards' keys whenever it
# first runs, and Wine keeps its temporary system parameters once a window
# has been shown; those are left out.
for hive in HKCU HKLM; do
  for when in before after; do
    iconv -f UTF-16 -t UTF-8 "$work/$when.$hive" |
      awk '/^\[/ { skip = index($0, "\\NetworkCards") > 0 || index($0, "\\Wine\\Temporary System Parameters") > 0 } !skip' >"$work/$when.$hive.txt"
  done
  diff "$work/before.$hive.txt" "$work/after.$hive.txt" >&2 || fail "the uninstallers left keys behind in $hive"
done
echo "$tree" >"$tested"
echo "windows_packages_test: $(basename "$zip") and $(basename "$setup") built twice alike; installed, started and removed"
