#!/bin/sh
# A console exercise with Polish letters, built for Windows as the exercises
# are, in a console whose code pages are a Polish Windows' (852), under Wine
# in a terminal: its UTF-8 text shows right, the letters typed reach it as
# UTF-8, and the console has its code pages back once it has ended, whether
# it returned from main, called exit or was stopped by Ctrl+C.
# Usage: windows_code_page_test.sh <wine run> <pty_dialogue> <console_code_pages.exe> <polish_exercise.exe>
set -eu
run=$1
pty_dialogue=$2
around=$3
exercise=$4
fail() { echo "windows_code_page_test: $*" >&2; exit 1; }
enter=$(printf '\r')
failed=0
for end in return exit interrupt; do
  status=0
  raw=$("$pty_dialogue" '?shows pages=' "<żółw$enter" '?ends' -- "$run" "$around" "$exercise" "$end") || status=$?
  # What the terminal shows, without Wine's control sequences and line ends.
  shown=$(printf '%s\n' "$raw" | sed 's/\x1b\[[0-9;?]*[a-zA-Z]//g' | tr -d '\r')
  for line in 'Cześć' 'pages=65001,65001' 'typed=c5,bc,c3,b3,c5,82,77,' 'after=852,852'; do
    if ! printf '%s\n' "$shown" | grep -qxF "$line"; then
      echo "windows_code_page_test: ended by $end, the console shows no line '$line' in:" >&2
      printf '%s\n' "$shown" >&2
      failed=1
    fi
  done
  if [ "$end" = exit ] && [ "$status" -ne 3 ]; then
    echo "windows_code_page_test: ended by exit(3), the status is $status" >&2
    failed=1
  fi
done
[ "$failed" -eq 0 ] || fail "the console's code pages were not as they should be"
echo "windows_code_page_test: the console shows UTF-8 and has its code pages back"
