#!/bin/sh
# script/test fails when any one of its steps fails, whatever the steps after
# it do: a copy of it runs with stand-ins for the bootstrap, lint, cmake and
# ctest, each step failing alone in turn (a failing plain test run is not
# hidden by a passing sanitizer run, nor the other way round).
# Usage: script_test_test.sh <source folder>
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "script_test_test: $*" >&2; exit 1; }

tree="$work/tree"
mkdir -p "$tree/script" "$work/bin"
cp "$1/script/test" "$tree/script/test"
cp "$1/programs.list" "$tree/programs.list"
# Each stand-in says how it was called, and fails when $FAIL names it:
# lint, configure:<folder>, build:<folder>, ctest:<folder>.
cat >"$tree/script/bootstrap" <<'TOOL'
#!/bin/sh
echo "bootstrap $*" >>"$CALLS"
TOOL
cat >"$tree/script/lint" <<'TOOL'
#!/bin/sh
echo lint >>"$CALLS"
[ "$FAIL" != lint ]
TOOL
cat >"$work/bin/cmake" <<'TOOL'
#!/bin/sh
echo "$*" >>"$CALLS.cmake"
case $1 in
  --build) step=build:$2 ;;
  *) step=configure:$4; mkdir -p "$4" ;;
esac
echo "$step" >>"$CALLS"
[ "$FAIL" != "$step" ]
TOOL
cat >"$work/bin/ctest" <<'TOOL'
#!/bin/sh
echo "ctest:$2" >>"$CALLS"
# A test that leaves a folder of its own in the checkout, where $LEAVE says.
if [ -n "${LEAVE:-}" ]; then mkdir -p "$LEAVE" && : >"$LEAVE/browser.cpython-311.pyc"; fi
echo "$*" >>"$CALLS.ctest"
if [ "$FAIL" = "ctest:$2" ]; then
  printf '50%% tests passed, 1 tests failed out of 2\n\nThe following tests FAILED:\n\t  2 - a.test (Failed)\n'
  exit 8
fi
printf '100%% tests passed, 0 tests failed out of 2\n\nTotal Test time (real) =   0.10 sec\n'
TOOL
chmod +x "$tree/script/bootstrap" "$tree/script/lint" "$work/bin/cmake" "$work/bin/ctest"

steps="lint configure:build-windows build:build-windows configure:build-web build:build-web configure:build build:build configure:build-sanitize
  build:build-sanitize ctest:build ctest:build-sanitize"
# shellcheck disable=SC2086 # a word a step
everything=$(printf '%s\n' "bootstrap --test" $steps | sort | tr '\n' ' ')
for failing in none $steps; do
  : >"$work/calls"
  status=0
  PATH="$work/bin:$PATH" CALLS="$work/calls" FAIL=$failing "$tree/script/test" >"$work/out" 2>&1 || status=$?
  # The two test runs go side by side, in either order.
  calls=$(sort "$work/calls" | tr '\n' ' ')
  if [ "$failing" = none ]; then
    [ "$status" -eq 0 ] || fail "with every step passing it failed ($status): $(cat "$work/out")"
    [ "$calls" = "$everything" ] || fail "with every step passing it ran: $calls"
    grep -q '^build-sanitize: 100% tests passed' "$work/out" || fail "it does not sum up the sanitizer run: $(cat "$work/out")"
  else
    [ "$status" -ne 0 ] || fail "$failing failed, and script/test passed: $calls"
    case " $calls" in
      *" $failing "*) ;;
      *) fail "$failing failed without being run: $calls" ;;
    esac
  fi
done

# The tests under Wine are left out of a run while nothing they use has
# changed since a run in which they passed; a change to a tracked file, or
# a run in which they failed, has them run again.
(cd "$tree" && mkdir tests && echo one >tests/a.t && git init -q && git add tests)
rm -f "$tree/build/wine-tests.passed"
# run <expected: with|without> <failing step>: one run of script/test.
run() {
  : >"$work/calls.ctest"
  PATH="$work/bin:$PATH" CALLS="$work/calls" FAIL=$2 "$tree/script/test" >"$work/out" 2>&1 || true
  case $(grep -e '--test-dir build ' "$work/calls.ctest") in
    *"-LE wine"*) ran=without ;;
    *) ran=with ;;
  esac
  [ "$ran" = "$1" ] || fail "a run ran $ran the tests under Wine, not $1 ($3): $(cat "$work/calls.ctest")"
}
run with none "the first run"
run without none "nothing changed"
grep -q '^  left out the tests under Wine' "$work/out" || fail "the summary does not say the tests under Wine were left out"
echo two >"$tree/tests/a.t"
run with ctest:build "a tracked file changed"
run with none "they failed in the last run"
run without none "nothing changed since they passed"
# A run whose tests leave files in the checkout, outside the build folders,
# fails and names them; what was there before the run is no fault of it.
mkdir "$tree/notes" && : >"$tree/notes/todo"
status=0
PATH="$work/bin:$PATH" CALLS="$work/calls" FAIL=none LEAVE=tests/web/__pycache__ "$tree/script/test" >"$work/out" 2>&1 ||
  status=$?
{ [ "$status" -ne 0 ] && grep -qx 'tests/web/' "$work/out" && ! grep -q '^notes' "$work/out"; } ||
  fail "a run that left tests/web/__pycache__/: status $status, $(cat "$work/out")"
# script/test <program> runs that program's tests but those under Wine and in
# the browser, and keeps the build's settings, the Windows build's folder
# among them, so that its other tests stay.
: >"$work/calls.cmake"
: >"$work/calls.ctest"
PATH="$work/bin:$PATH" CALLS="$work/calls" FAIL=none "$tree/script/test" hello >"$work/out" 2>&1 ||
  fail "script/test hello failed: $(cat "$work/out")"
! grep -q WINDOWS_BIN "$work/calls.cmake" || fail "script/test hello configures the build anew: $(cat "$work/calls.cmake")"
grep -q -e '-LE wine|web' "$work/calls.ctest" || fail "script/test hello runs the tests under Wine or in the browser: $(cat "$work/calls.ctest")"
echo "script_test_test: script/test fails when any one of its steps fails, leaves out the tests under Wine while nothing they use has changed, and keeps the build's tests for one program's"
