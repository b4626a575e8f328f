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
echo "script_test_test: script/test fails when any one of its steps fails, and leaves out the tests under Wine while nothing they use has changed"
