# Sourced by the tests of the Windows packages, with source (the source
# folder), tested (the file that keeps the id of the tree last passed) and
# name set: skips the test (status 77) while the files git tracks are those
# it last passed on, which are in tree; otherwise runs it again on a virtual
# display of its own (Wine's services keep the display of a prefix's first
# program, and the programs' windows need one), forgetting that it passed.
# shellcheck shell=sh
tree=$("$source/script/package" --tree-id --uncommitted)
if [ "$(cat "$tested" 2>/dev/null)" = "$tree" ]; then
  echo "$name: unchanged since last tested"
  exit 77
fi
if [ -z "${WINDOWS_PACKAGES_DISPLAY:-}" ]; then
  WINDOWS_PACKAGES_DISPLAY=1 exec "$source/tests/support/with_xvfb" -persist "$0" "$@"
fi
rm -f "$tested"
