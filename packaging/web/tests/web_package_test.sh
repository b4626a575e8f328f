#!/bin/sh
# The site's zip, as script/package --web makes it for a user who runs it
# from a clean environment (no SOURCE_DATE_EPOCH, no LANG): it is made, named
# with the version, and holds the same bytes as the zip of this build's
# tested site at the last changelog entry's time, so that two builds of the
# same tree in two folders give the same bytes. Once passed, the test is
# skipped until the files git tracks change, as the other packages' are.
# Usage: web_package_test.sh <source folder> <folder that holds the site> <work folder>
set -eu
source=$1
site_folder=$2
work=$3
tested="$work.tested"
fail() { echo "web_package_test: $*" >&2; exit 1; }

tree=$("$source/script/package" --tree-id --uncommitted)
if [ "$(cat "$tested" 2>/dev/null)" = "$tree" ]; then
  echo "web_package_test: unchanged since last tested"
  exit 77
fi
rm -f "$tested"
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT

env -i HOME="$HOME" PATH="$PATH" "$source/script/package" --web "$work/package" >"$work/package.log" 2>&1 || {
  tail -n 40 "$work/package.log" >&2
  fail "script/package --web failed"
}
version=$(cd "$source" && dpkg-parsechangelog -S Version)
zip="$work/package/teaching-programs_${version}_web.zip"
[ "$(ls "$work/package")" = "$(basename "$zip")" ] || fail "made: $(ls "$work/package"), not $(basename "$zip")"
grep -qxF "web: $zip" "$work/package.log" || fail "does not name the zip it made: $(tail -n 1 "$work/package.log")"

SOURCE_DATE_EPOCH=$(cd "$source" && dpkg-parsechangelog -S Timestamp) "$source/packaging/write_zip" "$work/tested.zip" \
  "$site_folder"
cmp "$zip" "$work/tested.zip" || {
  unzip -Z1 "$zip" >"$work/made.list"
  unzip -Z1 "$work/tested.zip" >"$work/tested.list"
  diff "$work/tested.list" "$work/made.list" >&2 || true
  fail "the zip is not the tested site's (a file git does not track yet?)"
}
echo "$tree" >"$tested"
echo "web_package_test: $(basename "$zip") made from a clean environment, the tested site's bytes"
