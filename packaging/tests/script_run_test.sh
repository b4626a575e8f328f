#!/bin/sh
# script/run, in a copy with stand-ins for the bootstrap and cmake: it asks
# for what building needs only, configures no tests, builds the one program
# asked for and starts it, the game in its own folder, where its pictures
# are, from whichever folder script/run is called; an unknown name is refused.
# Usage: script_run_test.sh <source folder>
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "script_run_test: $*" >&2; exit 1; }

tree="$work/tree"
mkdir -p "$tree/script" "$tree/noughts_crosses/img" "$work/bin" "$work/elsewhere"
cp "$1/script/run" "$tree/script/run"
cp "$1/programs.list" "$tree/programs.list"
cat >"$tree/script/bootstrap" <<'TOOL'
#!/bin/sh
echo "bootstrap $*" >>"$CALLS"
TOOL
# The build writes a stand-in program that says where it was started.
cat >"$work/bin/cmake" <<'TOOL'
#!/bin/sh
echo "cmake $*" >>"$CALLS"
case $1 in
  -S) mkdir -p build && : >build/CMakeCache.txt ;;
  --build) mkdir -p build/bin && printf '#!/bin/sh\necho "$(basename "$0") in $(pwd)"\n' >"build/bin/$4" && chmod +x "build/bin/$4" ;;
esac
TOOL
chmod +x "$tree/script/bootstrap" "$work/bin/cmake"

# run <program>: script/run from another folder, its output in $out.
run() {
  : >"$work/calls"
  status=0
  out=$(cd "$work/elsewhere" && PATH="$work/bin:$PATH" CALLS="$work/calls" "$tree/script/run" "$@" 2>&1) || status=$?
}

run noughts_crosses
[ "$status" -eq 0 ] || fail "noughts_crosses: status $status: $out"
[ "$out" = "noughts_crosses in $tree/noughts_crosses" ] || fail "the game is not started beside its pictures: $out"
grep -q '^bootstrap $' "$work/calls" || fail "it bootstraps more than building needs: $(cat "$work/calls")"
grep -q '^cmake -S \. -B build -DBUILD_TESTING=OFF$' "$work/calls" || fail "it configures the tests: $(cat "$work/calls")"
grep -q '^cmake --build build --target noughts_crosses ' "$work/calls" || fail "it builds more than the program: $(cat "$work/calls")"

run hello
case $out in
  "hello in "*) ;;
  *) fail "hello is not started: $out" ;;
esac
! grep -q '^cmake -S' "$work/calls" || fail "a configured build is configured again: $(cat "$work/calls")"

run no_such_program
[ "$status" -eq 2 ] || fail "an unknown program: status $status"
case $out in
  *"no program named 'no_such_program'"*month_days*) ;;
  *) fail "an unknown program is not refused with the list: $out" ;;
esac
echo "script_run_test: script/run builds one program and starts it where it belongs"
