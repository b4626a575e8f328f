#!/bin/sh
# The Windows zip and installer, as script/package --windows makes them: two
# builds in two folders give the same bytes; the zip holds the tested
# programs (stripped), CZYTAJ.txt, the licence and the pupils' sources, each
# name as Windows reads it; every folder of its kod/ builds as its zbuduj.bat
# says, changed with Polish letters, and runs so under Wine; the exercises
# that wait do so, double-clicked in the zip's folder; the installer, under
# Wine as a user without administrator rights and then as one with them,
# installs silently, its Start-menu shortcuts start every program (the
# windowed ones on a virtual display, the game showing its pictures), and its
# uninstaller leaves nothing behind.
# Once passed, the test is skipped until the files git tracks change, as the
# Debian package's test is, and the packages are kept in <Linux build
# folder>/windows_packages for the tests that read them.
# Usage: windows_packages_test.sh <source folder> <Linux build folder>
#          <Windows build's bin folder> <read_shortcut.exe> <windows_probe.exe>
#          <fake_compiler.exe>
set -eu
source=$1
build=$2
windows_bin=$3
read_shortcut=$4
probe=$5
fake_compiler=$6
work="$build/windows_packages_test"
tested="$build/windows_packages_test.tested"
kept="$build/windows_packages"
name=windows_packages_test
# shellcheck source=packaging/windows/tests/once_a_tree.sh
. "$source/packaging/windows/tests/once_a_tree.sh"
rm -rf "$kept"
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
# Unsigned unless asked (signed_packages_test.sh).
osslsigncode extract-signature -in "$setup" -out "$work/signature" >/dev/null 2>&1 && fail "the installer is signed unasked"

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
# Windows' own extraction reads a name as UTF-8 only where the entry is
# flagged so, else in the OEM code page: every name reads as it was packed.
"$source/packaging/windows/tests/names_as_windows_reads" "$zip" | sed 's|/$||' >"$work/names.windows"
(cd "$work/zip" && find teaching-programs | LC_ALL=C sort) >"$work/names.unzipped"
diff "$work/names.unzipped" "$work/names.windows" >&2 || fail "Windows reads the zip's names otherwise"
grep -qx 'teaching-programs/kod/guess_number/zgadywanie_liczby — kopia.cpp' "$work/names.windows" ||
  fail "Windows does not read kod/guess_number/zgadywanie_liczby — kopia.cpp"

# A program's kind in programs.list.
kind_of() { awk -v p="$1" '$1 == p { print $2 }' "$source/programs.list"; }
# The programs: the tested ones, stripped (strip writes SOURCE_DATE_EPOCH as
# their time); a console exercise in bez_czekania/, its launcher under its
# name at the top. (What they import: windows7_imports_test.sh.)
programs=$(find "$windows_bin" -maxdepth 1 -name '*.exe' -printf '%f\n' | sed 's/\.exe$//' | LC_ALL=C sort)
[ -n "$programs" ] || fail "no programs in $windows_bin"
waited=""
for program in $programs; do
  in_zip="$top/$program.exe"
  if kind_of "$program" | grep -qx console; then
    waited="$waited $program"
    in_zip="$top/bez_czekania/$program.exe"
  fi
  SOURCE_DATE_EPOCH=$stamp x86_64-w64-mingw32-strip -o "$work/stripped.exe" "$windows_bin/$program.exe"
  cmp -s "$work/stripped.exe" "$in_zip" || fail "${in_zip#"$top/"} in the zip is not the tested program, stripped"
done
[ -n "$waited" ] || fail "no program waits at its end"
# Nothing else at the top but the game's pictures when the game is there.
expected=$({
  printf '%s\n' CZYTAJ.txt LICENSE kod bez_czekania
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
[ "$(find "$top/kod" -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort)" = "$(printf '%s\n' "$programs" platform | LC_ALL=C sort)" ] ||
  fail "kod/ does not hold a folder a program and the layer's"
# crlf_only <file>: each line of the file ends with CR LF.
crlf_only() { [ "$(tr -cd '\n' <"$1" | wc -c)" = "$(grep -c "$(printf '\r')\$" "$1")" ]; }
# Every file in kod/ but the pictures has Windows' line ends (the
# repository's have LF).
find "$top/kod" -type f ! -name '*.bmp' >"$work/kod.files"
while IFS= read -r file; do
  crlf_only "$file" || fail "a line of ${file#"$top/"} does not end with CR LF"
done <"$work/kod.files"
# Beside them, what builds each on Windows (the game's with its pictures).
for program in $programs; do
  diff -r --strip-trailing-cr -x zbuduj.bat -x CMakeLists.txt -x "$program.cbp" -x img "$examples/$program" "$top/kod/$program" \
    >/dev/null || fail "kod/$program/ is not the program's sources"
  [ -f "$top/kod/$program/zbuduj.bat" ] || fail "kod/$program/ has no zbuduj.bat"
  [ -f "$top/kod/$program/$program.cbp" ] || fail "kod/$program/ has no $program.cbp"
  if kind_of "$program" | grep -qx window; then
    [ -f "$top/kod/$program/CMakeLists.txt" ] || fail "kod/$program/ has no CMakeLists.txt"
  fi
done
if [ -d "$top/img" ]; then
  diff -r "$source/noughts_crosses/img" "$top/kod/noughts_crosses/img" >/dev/null || fail "kod/noughts_crosses/img/ is not the game's pictures"
fi
# CZYTAJ.txt: UTF-8 with a byte-order mark, each line ended by CR LF, every
# program named.
readme="$top/CZYTAJ.txt"
[ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "CZYTAJ.txt has no byte-order mark"
iconv -f UTF-8 -t UTF-8 "$readme" >/dev/null || fail "CZYTAJ.txt is not UTF-8"
crlf_only "$readme" || fail "a line of CZYTAJ.txt does not end with CR LF"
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
[ "$(readlink "$prefix/dosdevices/z:")" = / ] || fail "the prefix's drive Z: is not the root"
# Wine's X11 driver manages no window itself: without a window manager it
# would otherwise wait about 2 s on each close.
"$run" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || fail "reg add failed"
# The prefix's files (the system's temporary folder aside, where Windows
# keeps the uninstaller's copy of itself until it next starts) and the
# registry's software keys.
snapshot() {
  (cd "$prefix/drive_c" && find . -mindepth 1 | grep -v '^\./users/[^/]*/Temp\(/\|$\)' | LC_ALL=C sort) >"$work/$1.files"
  for hive in HKCU HKLM; do
    "$run" reg export "$hive\\Software" "$(windows_path "$work/$1.$hive")" /y >/dev/null 2>&1 ||
      fail "reg export $hive failed"
  done
}
unix_path() { "$run" winepath -u "$1" 2>/dev/null; }
# A file's Windows path on the prefix's drive Z:, the root (checked above),
# written without a Wine call, which under load now and then ends at once,
# having started nothing, and answers nothing.
windows_path() { printf 'Z:%s\n' "$1" | sed 's|/|\\|g'; }
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\teaching-programs'
# What a console exercise writes on an empty input, as its Linux build writes
# it, with Windows' line ends; through the launcher, its closing line follows.
expected_output() {
  "$build/bin/$1" </dev/null | perl -pe 's/\n/\r\n/g'
  [ "$2" = launcher ] && printf '\r\nProgram sie zakonczyl. Nacisnij Enter, aby zamknac okno.\r\n'
  true
}

# starts_window <target> <start-in folder> <program> [<title>]: started as
# its shortcut starts it, a windowed program opens its window, titled as
# designed or as given (the game's showing the
# empty cell 1 and the small nought of the turn indicator, as designed at
# 96 dpi, from the client area's corner) and ends with status 0 once it is
# asked to close.
starts_window() {
  case $3 in
    desk_calculator) title=Kalkulator ;;
    noughts_crosses) title='Tic Tac Toe v1.0' ;;
    *) fail "no window title known for $3" ;;
  esac
  title=${4:-$title}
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

# waits_for_enter <folder> <program> <input> <text>: the program, started in
# the folder and given the input, writes the text and then waits for one
# more Enter before it ends.
waits_for_enter() {
  # Once the program's answer and the closing line are out, the launcher must
  # still be waiting. Wine, not the launcher, is at fault when it cannot start
  # the program (error 1359, seen under load): that is tried once more.
  for attempt in 1 2; do
    rm -f "$work/input"
    mkfifo "$work/input"
    (cd "$1" && "$run" "$2" <"$work/input" >"$work/out" 2>"$work/errors") &
    waiting=$!
    exec 3>"$work/input"
    # shellcheck disable=SC2059 # the input holds \r\n as printf writes them
    printf "$3" >&3
    since=$(date +%s)
    until grep -q 'Nacisnij Enter' "$work/out" || ! kill -0 "$waiting" 2>/dev/null; do
      [ $(($(date +%s) - since)) -le 40 ] || fail "waited 40 s for $2's answer: $(od -c "$work/out" | head -n 5)"
      sleep 0.1
    done
    if [ "$attempt" = 1 ] && grep -q '(error 1359)' "$work/errors"; then
      printf 'windows_packages_test: Wine could not start %s under load: %s; once more\n' "$2" "$(cat "$work/errors")" >&2
      exec 3>&-
      ends_within 30 "$waiting" "$2 to end after Wine could not start its program"
      continue
    fi
    break
  done
  sleep 1
  kill -0 "$waiting" 2>/dev/null || fail "$2 did not wait for Enter after the program: $(cat "$work/errors")"
  printf '\r\n' >&3
  exec 3>&-
  ends_within 30 "$waiting" "$2 to end on Enter"
  wait "$waiting" || fail "$2 ended with an error: $(cat "$work/errors")"
  rm "$work/input"
  grep -q "$4" "$work/out" || fail "$2 did not run its program: $(od -c "$work/out" | head -n 5)"
  grep -q 'Program sie zakonczyl. Nacisnij Enter, aby zamknac okno.' "$work/out" || fail "$2 did not say it waits"
}

# check_install <hive> <Windows folder of the start menu's programs>
check_install() {
  hive=$1
  location=$("$run" reg query "$hive\\$uninstall_key" /v InstallLocation 2>/dev/null | awk '/InstallLocation/ { $1 = $2 = ""; sub(/^ +/, ""); print }' | tr -d '\r')
  [ -n "$location" ] || fail "no entry in $hive's list of installed programs"
  folder=$(unix_path "$location")
  diff -r -x uninstall.exe "$top" "$folder" >&2 || fail "the installed files are not the zip's"
  menu="$(unix_path "$2")/Programy do nauki programowania"
  [ -d "$menu" ] || fail "no Start-menu folder $menu"
  count=0
  for link in "$menu"/*.lnk; do
    count=$((count + 1))
    "$run" "$read_shortcut" "$(windows_path "$link")" | tr -d '\r' >"$work/link"
    target=$(sed -n 1p "$work/link")
    arguments=$(sed -n 2p "$work/link")
    start_in=$(sed -n 3p "$work/link")
    [ "$start_in" = "$location" ] || fail "$(basename "$link") starts in $start_in"
    # Each shortcut starts its program under its own name: for a console
    # exercise, its launcher.
    [ -z "$arguments" ] || fail "$(basename "$link") passes $arguments"
    if [ "$target" = "$location\\kod" ]; then
      program=kod
    else
      # The file's name, from the Windows path itself (no Wine call to fail
      # under load).
      program=${target##*\\}
      program=${program%.exe}
      [ "$target" = "$location\\$program.exe" ] || fail "$(basename "$link") starts $target"
    fi
    if [ "$program" != kod ] && kind_of "$program" | grep -q '^console'; then
      # Tried once more when Wine could not start the program (error 1359,
      # an internal error of Wine's, seen under load).
      for attempt in 1 2; do
        status=0
        (cd "$folder" && "$run" "$target" </dev/null >"$work/out" 2>"$work/errors") || status=$?
        if [ "$attempt" = 2 ] || ! grep -q '(error 1359)' "$work/errors"; then break; fi
        printf 'windows_packages_test: Wine could not start %s under load: %s; once more\n' "$program" "$(cat "$work/errors")" >&2
      done
      [ "$status" = 0 ] || fail "$(basename "$link"): exit status $status: $(cat "$work/errors")"
      expected_output "$program" launcher >"$work/expected"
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
  waits_for_enter "$folder" "$location\\sweets_share.exe" '3\r\n7\r\n' 'Cukierki dla Jasia na wieczor:1'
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

# --- the pupils' own build, from the zip's kod/ ---
# Each program builds with what its zbuduj.bat runs, with mingw-w64's g++,
# once a pupil has changed it with Polish letters (polish_copy.sed): the
# windowed programs' captions, the calculator's text of a division by zero,
# hello's greeting. Each runs under Wine as changed (a windowed program from
# its folder, titled as written, the game showing its pictures; hello's
# greeting the UTF-8 bytes of its source on its pipe); the windowed programs'
# CMakeLists.txt build them too, as a pupil's CMake does, without the
# project's toolchain. Every program so built needs no DLL but Windows' own,
# so that it starts on a PC without the compiler.
cp -r "$top/kod" "$work/kod"
sed -i -f "$source/tests/support/polish_copy.sed" "$work"/kod/desk_calculator/*.cpp "$work"/kod/noughts_crosses/*.cpp \
  "$work"/kod/hello/*.cpp
greeting='Cześć, świecie!'
caption_of() {
  case $1 in
    desk_calculator) echo 'Mój kalkulator' ;;
    noughts_crosses) echo 'Moje kółko i krzyżyk' ;;
  esac
}
# The calculator's engine, one of its own files, has its text in Windows-1250.
division_converted() {
  LC_ALL=C grep -q "$(printf 'Nie mo\277na dzieli\346 przez 0')" "$1" ||
    fail "$2 does not hold its text of a division by zero in Windows-1250"
}
for program in $programs; do
  "$source/packaging/windows/tests/build_as_zbuduj" "$work/kod/$program" >"$work/$program.build" 2>&1 &
  echo "$!" >"$work/$program.pid"
done
# windows_dlls_only <program.exe> <what>: it imports from Windows' own DLLs
# alone (those windows7.list allows), not from the compiler's.
windows_dlls_only() {
  for dll in $(x86_64-w64-mingw32-objdump -p "$1" | awk '/DLL Name:/ { print tolower($3) }'); do
    grep -qx "dll $dll" "$source/packaging/windows/tests/windows7.list" || fail "$2 needs $dll, which Windows does not have"
  done
}
for program in $programs; do
  wait "$(cat "$work/$program.pid")" || { cat "$work/$program.build" >&2; fail "kod/$program/ does not build as its zbuduj.bat says"; }
  [ -f "$work/kod/$program/$program.exe" ] || fail "kod/$program/zbuduj.bat builds no $program.exe"
  windows_dlls_only "$work/kod/$program/$program.exe" "kod/$program/zbuduj.bat's $program.exe"
  case $(kind_of "$program") in
    window) ;;
    *)
      status=0
      (cd "$work/kod/$program" && "$run" "$program.exe" </dev/null >"$work/out") || status=$?
      [ "$status" = 0 ] || fail "the pupil's $program.exe: exit status $status"
      expected_output "$program" direct | sed "s/Hello world/$greeting/" >"$work/expected"
      cmp -s "$work/expected" "$work/out" ||
        fail "the pupil's $program.exe did not run as expected: $(od -c "$work/out" | head -n 5)"
      # Wine's C library converts what it writes to a console by rules of its
      # own, so that a console under Wine shows a UTF-8 greeting otherwise than
      # Windows does: that the build switches the console is seen in what the
      # program imports.
      x86_64-w64-mingw32-objdump -p "$work/kod/$program/$program.exe" | grep -qw SetConsoleOutputCP ||
        fail "the pupil's $program.exe does not set its console's code page"
      ;;
  esac
done
division_converted "$work/kod/desk_calculator/desk_calculator.exe" "kod/desk_calculator/zbuduj.bat's build"
for program in desk_calculator noughts_crosses; do
  starts_window "$program.exe" "$work/kod/$program" "$program" "$(caption_of "$program")"
done
cat >"$work/pupil_toolchain.cmake" <<'END'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
END
for program in $programs; do
  kind_of "$program" | grep -qx window || continue
  { cmake -S "$work/kod/$program" -B "$work/cmake-$program" --toolchain "$work/pupil_toolchain.cmake" &&
    cmake --build "$work/cmake-$program" -j "$(nproc)"; } >"$work/$program.cmake" 2>&1 ||
    { tail -n 30 "$work/$program.cmake" >&2; fail "kod/$program/CMakeLists.txt does not build it"; }
  [ -f "$work/cmake-$program/$program.exe" ] || fail "kod/$program/CMakeLists.txt builds no $program.exe"
  windows_dlls_only "$work/cmake-$program/$program.exe" "kod/$program/CMakeLists.txt's $program.exe"
done
diff -r "$source/noughts_crosses/img" "$work/cmake-noughts_crosses/img" >/dev/null ||
  fail "kod/noughts_crosses/CMakeLists.txt puts no pictures beside the game"
for program in desk_calculator noughts_crosses; do
  starts_window "$program.exe" "$work/cmake-$program" "$program" "$(caption_of "$program")"
done
division_converted "$work/cmake-desk_calculator/desk_calculator.exe" "kod/desk_calculator/CMakeLists.txt's build"
# The same zbuduj.bat run by Wine's own cmd, with a stand-in for g++ and
# windres on the PATH that notes what cmd hands them and puts the program
# just built where they would: cmd hands them what was built above, file
# names outside ASCII included, and the .bat then starts the program. (The
# objects of a windowed program's own files are those the build above left,
# as a pupil's earlier build leaves them.) The folder is on drive E: (a USB
# stick), the console's current drive C:; a console exercise's folder also
# holds a pupil's backup copy of its source, which is not built.
mkdir "$work/fake" "$work/built"
cp "$fake_compiler" "$work/fake/g++.exe"
cp "$fake_compiler" "$work/fake/windres.exe"
[ ! -e "$prefix/dosdevices/e:" ] || fail "the prefix already has a drive E:"
ln -s "$work" "$prefix/dosdevices/e:"
# zbuduj <program> [<variable>=<value>...]: kod/<program>/zbuduj.bat, so run,
# with those variables too; its output in $work/out.
zbuduj() {
  (
    program=$1
    shift
    export WINEPATH='E:\fake' FAKE_COMPILER_LOG='E:\fake.log' FAKE_COMPILER_PROGRAMS='E:\built'
    for setting in "$@"; do export "${setting?}"; done
    cd "$prefix/drive_c" && "$run" cmd /c "E:\\kod\\$program\\zbuduj.bat" </dev/null >"$work/out" 2>&1
  )
}
for program in $programs; do
  mv "$work/kod/$program/$program.exe" "$work/built/"
  rm -f "$work/fake.log"
  own=""
  if kind_of "$program" | grep -q '^console'; then
    own=$(basename "$examples/$program"/*.cpp)
    cp "$work/kod/$program/$own" "$work/kod/$program/${own%.cpp} — kopia.cpp"
  fi
  zbuduj "$program" || fail "kod/$program/zbuduj.bat failed under cmd: $(cat "$work/out")"
  "$source/packaging/windows/tests/build_as_zbuduj" --print "$work/kod/$program" >"$work/expected.log"
  diff "$work/expected.log" "$work/fake.log" >&2 || fail "cmd runs kod/$program/zbuduj.bat otherwise"
  case $(kind_of "$program") in
    window) ;;
    *)
      # Of the .cpp files in its folder, g++ is handed its own source alone.
      [ "$(grep '\.cpp$' "$work/fake.log" | grep -v '[\]')" = "$own" ] ||
        fail "kod/$program/zbuduj.bat compiles $(grep '\.cpp$' "$work/fake.log" | tr '\n' ' '), not $own alone"
      expected_output "$program" direct | sed "s/Hello world/$greeting/" >"$work/expected"
      [ "$(head -c "$(wc -c <"$work/expected")" "$work/out")" = "$(cat "$work/expected")" ] ||
        fail "kod/$program/zbuduj.bat did not run $program: $(od -c "$work/out" | head -n 5)"
      # Then it waits for a key, so that the answer can be read: Wine's
      # pause (in the prefix's English) says so after the program's output.
      tail -c +"$(($(wc -c <"$work/expected") + 1))" "$work/out" | grep -q 'Press any key' ||
        fail "kod/$program/zbuduj.bat does not wait for a key after $program: $(od -c "$work/out" | tail -n 5)"
      ;;
  esac
done
# On an error in an exercise's source, zbuduj.bat stops: it says so, starts
# none of the programs built before and ends with status 1.
status=0
zbuduj hello FAKE_COMPILER_FAILS="$(basename "$examples"/hello/*.cpp)" || status=$?
[ "$status" = 1 ] || fail "kod/hello/zbuduj.bat ended with status $status on an error: $(cat "$work/out")"
grep -q 'Nie udalo sie zbudowac programu' "$work/out" || fail "kod/hello/zbuduj.bat does not say it failed: $(cat "$work/out")"
grep -qF "$greeting" "$work/out" && fail "kod/hello/zbuduj.bat started hello after an error: $(cat "$work/out")"
# The windowed programs' .bat start them and end: their windows are there.
for program in desk_calculator noughts_crosses; do
  title=$(caption_of "$program")
  tries=0
  until [ -n "$("$run" "$probe" window "$title" 2>/dev/null | head -n 1)" ]; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || fail "zbuduj.bat of $program opened no window \"$title\""
    sleep 0.1
  done
  "$run" taskkill /im "$program.exe" >/dev/null 2>&1 || fail "taskkill could not ask $program to close"
done

# Double-clicked in the zip's folder, both console exercises that can end
# before their last answer could be read wait for Enter: sweets_share after
# its answer, guess_number on an input that is not a number.
waits_for_enter "$top" "$top/sweets_share.exe" '3\r\n7\r\n' 'Cukierki dla Jasia na wieczor:1'
waits_for_enter "$top" "$top/guess_number.exe" 'x\r\n' 'Nie podano liczby, koniec gry'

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
mkdir -p "$kept"
cp "$zip" "$setup" "$kept/"
echo "$tree" >"$tested"
echo "windows_packages_test: $(basename "$zip") and $(basename "$setup") built twice alike; the pupils' builds run; installed, started and removed"
