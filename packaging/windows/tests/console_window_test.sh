#!/bin/sh
# A console exercise's .exe in the zip's folder (its launcher, with the
# exercise in bez_czekania\), each in a console of its own under Wine in a
# terminal: after every case of the table its window shows the exercise's
# last text and the ended line, and waits for one more Enter before it
# closes. (Ctrl+D is no Windows key: the table's cases that type it are left
# out.)
# Usage: console_window_test.sh <source folder> <wine run> <pty_dialogue>
#          <launchers folder> <Windows build's bin folder> <Linux build's bin folder>
set -eu
source=$1
run=$2
pty_dialogue=$3
launchers=$4
windows_bin=$5
linux_bin=$6
fail() { echo "console_window_test: $*" >&2; exit 1; }
# shellcheck source=packaging/tests/typing_steps.sh
. "$source/packaging/tests/typing_steps.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
top="$work/teaching-programs"
mkdir -p "$top/bez_czekania"
cp "$launchers"/*.exe "$top/"
for launcher in "$launchers"/*.exe; do
  cp "$windows_bin/${launcher##*/}" "$top/bez_czekania/"
done
enter=$(printf '\r')
# What a case's window must end with, its control sequences, line ends and
# blanks left out (Wine's console writes cursor moves for blanks, and echoes
# what is typed): the end of the exercise's last text as the Linux build
# writes it for the same answers (the transcripts check that both write
# alike), then the ended line.
ended="Programsiezakonczyl.NacisnijEnter,abyzamknacokno."
squeezed() { sed 's/\x1b\[[0-9;?]*[a-zA-Z]//g' | tr -d '\r\n '; }

# run_case <number> <program> <typed>: a failure is noted in $work/case<number>.
run_case() {
  number=$1
  program=$2
  # shellcheck disable=SC2059 # the case's text is printf's format
  typed=$(printf "$3" | sed 's/{secret}/42/'; echo .); typed=${typed%.}
  # shellcheck disable=SC2059
  linux_typed=$(printf "$3" | sed 's/{secret}/84/'; echo .); linux_typed=${linux_typed%.}
  output=$(printf '%s' "$linux_typed" | "$linux_bin/$program")
  last=$(printf '%s' "$output" | squeezed | tail -c 6)
  # Typed once the exercise has written its first word: Wine's console then
  # reads the terminal as it types.
  first=$(printf '%s\n' "$output" | head -n 1 | cut -d ' ' -f 1)
  eval "set -- '?shows $first' $(typing_steps "$typed" "$enter") '?shows zakonczyl.' '?waits' '<$enter' '?ends'"
  set -- "$@" -- "$run" "$program.exe"
  status=0
  shown=$(cd "$top" && "$pty_dialogue" "$@" 2>"$work/errors$number") || status=$?
  case $(printf '%s' "$shown" | squeezed) in
    *"$last$ended") [ "$status" -eq 0 ] || printf '%s\n' "$program, typed $3: exit status $status" ;;
    *) printf '%s\n' "$program, typed $3: does not end with $last and the ended line, waiting for Enter: $(cat "$work/errors$number")" ;;
  esac >"$work/case$number"
}
number=0
pids=""
while read -r program _ typed; do
  case $program in "" | "#"*) continue ;; esac
  case $typed in *'\004'*) continue ;; esac
  number=$((number + 1))
  run_case "$number" "$program" "$typed" &
  pids="$pids $!"
done <"$source/packaging/tests/console_window_cases"
for pid in $pids; do wait "$pid"; done
failed=""
for note in "$work"/case*; do
  [ ! -s "$note" ] || failed="$failed
$(cat "$note")"
done
[ -z "$failed" ] || fail "$failed"
echo "console_window_test: $number cases, each window waits for Enter after its last text"
