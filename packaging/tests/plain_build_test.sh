#!/bin/sh
# The plain `cmake -S . -B build` on a machine with only the build
# dependencies: without GoogleTest it configures the eleven programs, leaves
# the tests out and says so, on one line, with how to get them.
# Usage: plain_build_test.sh <source folder>
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "plain_build_test: $*" >&2; exit 1; }

cmake -S "$1" -B "$work/build" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >"$work/out" 2>&1 ||
  fail "configuring without GoogleTest failed: $(cat "$work/out")"
said=$(grep -F "Tests left out" "$work/out" || true)
[ "$(printf '%s\n' "$said" | grep -c .)" -eq 1 ] || fail "it does not say, on one line, that the tests are left out: $(cat "$work/out")"
case $said in *"script/bootstrap --test"*) ;; *) fail "it does not say how to get the tests: $said" ;; esac
ctest --test-dir "$work/build" -N | grep -qx "Total Tests: 0" || fail "tests are configured: $(ctest --test-dir "$work/build" -N)"
targets=$(cmake --build "$work/build" --target help)
programs=$(awk '!/^#/ && NF { print $1 }' "$1/programs.list")
for program in $programs; do
  printf '%s\n' "$targets" | grep -qx "\.\.\. $program" || fail "$program is not built"
done
echo "plain_build_test: without GoogleTest the programs are built and the tests left out, with a word on how to get them"
