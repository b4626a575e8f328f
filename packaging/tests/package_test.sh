#!/bin/sh
# The Debian package, as script/package builds it: two builds in two folders
# give the same bytes, lintian finds nothing to say of it and of its source,
# and it holds the tested install tree, with nothing on PATH but the launcher.
# The package is made from the files git tracks, as they stand; once tested,
# it is kept in <build folder>/package_test with the id of their tree, and
# not made again (the test is skipped) until that changes.
# Usage: package_test.sh <source folder> <build folder>
set -eu
source=$1
build=$2
work="$build/package_test"
fail() { echo "package_test: $*" >&2; exit 1; }

tree=$("$source/script/package" --tree-id --uncommitted)
if [ "$(cat "$work/tested" 2>/dev/null)" = "$tree" ]; then
  echo "package_test: unchanged since last tested"
  exit 77
fi
rm -rf "$work"
mkdir -p "$work/tmp"
# What the tools leave in the temporary folder (lintian does) stays in ours.
export TMPDIR="$work/tmp"
# Only a package that passes is kept.
trap '[ -f "$work/tested" ] || rm -rf "$work"' EXIT

# Two builds of the same tree, from copies in different folders.
for copy in first second; do
  option=""
  [ "$copy" = second ] && option=--with-source
  "$source/script/package" --uncommitted $option "$work/$copy" >"$work/$copy.log" 2>&1 || {
    tail -n 40 "$work/$copy.log" >&2
    fail "the $copy build failed"
  }
done
deb=$(ls "$work"/first/teaching-programs_*.deb)
other="$work/second/$(basename "$deb")"
cmp "$deb" "$other" || fail "two builds of the same tree differ: $(basename "$deb")"

# lintian, pedantic: no tag at all on the package and its source, overridden
# tags aside (each override says why). Being root, if the test is, is allowed.
lintian --allow-root --pedantic --fail-on error,warning,info,pedantic "$deb" "$work"/second/teaching-programs_*.dsc ||
  fail "lintian has something to say"

[ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "Section is not education"
depends=$(dpkg-deb -f "$deb" Depends)
case $depends in
  *libfltk1.3*) ;;
  *) fail "Depends lacks the FLTK runtime library: $depends" ;;
esac
case $depends in
  *-dev*) fail "Depends names a development package: $depends" ;;
esac
# It installs beside any other package, Debian's hello included.
for field in Conflicts Breaks Replaces Provides; do
  [ -z "$(dpkg-deb -f "$deb" "$field")" ] || fail "the package has $field: $(dpkg-deb -f "$deb" "$field")"
done

# Its files are the install tree that install_tree_test.sh checks, owned by
# root, with the manual page compressed, Debian's changelog and copyright, and
# the package's lintian overrides.
"$source/packaging/tests/install_tree" "$build" "$work/tree" /usr
expected=$(
  {
    (cd "$work/tree" && find . -type f ! -path './usr/include/*' ! -name 'lib*.a' -printf '%m %p\n' |
                        sed 's|^\(.* ./usr/share/man/.*\)$|\1.gz|')
    echo "644 ./usr/share/doc/teaching-programs/changelog.gz"
    echo "644 ./usr/share/doc/teaching-programs/copyright"
    echo "644 ./usr/share/lintian/overrides/teaching-programs"
  } | LC_ALL=C sort -k2
)
# tar quotes names outside the locale's printable characters; find does not.
actual=$(dpkg-deb --fsys-tarfile "$deb" | tar --quoting-style=literal -tvf - | awk '$1 !~ /^d/ {
    mode = 0; for (i = 2; i <= 10; i++) mode = mode * 2 + (substr($1, i, 1) != "-")
    if ($2 != "root/root") print "not owned by root: " $0
    name = $6; for (i = 7; i <= NF; i++) name = name " " $i
    printf "%o %s\n", mode, name }' | LC_ALL=C sort -k2)
if [ "$actual" != "$expected" ]; then
  printf '%s\n' "$expected" >"$work/expected"
  printf '%s\n' "$actual" >"$work/actual"
  diff "$work/expected" "$work/actual" >&2 || true
  fail "the package's files are not the install tree"
fi
# The development package: alike from both builds, nothing for lintian to
# say, and the install tree's platform layer with its own copyright and
# changelog (its libraries in the architecture's folder, lib/<triplet>/ in
# the package, where the build's own install may have lib/).
dev=$(ls "$work"/first/teaching-programs-dev_*.deb)
cmp "$dev" "$work/second/$(basename "$dev")" || fail "two builds of the same tree differ: $(basename "$dev")"
lintian --allow-root --pedantic --fail-on error,warning,info,pedantic "$dev" || fail "lintian has something to say of $(basename "$dev")"
dev_expected=$(
  {
    (cd "$work/tree" && find ./usr/include -type f && find ./usr/lib -name 'lib*.a' | sed 's|.*/|./usr/lib/ARCH/teaching-programs/|')
    echo "./usr/share/doc/teaching-programs-dev/changelog.gz"
    echo "./usr/share/doc/teaching-programs-dev/copyright"
  } | LC_ALL=C sort
)
dev_actual=$(dpkg-deb --fsys-tarfile "$dev" | tar -tf - | grep -v '/$' |
             sed "s|^./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/|./usr/lib/ARCH/|" | LC_ALL=C sort)
[ "$dev_actual" = "$dev_expected" ] || fail "$(basename "$dev") holds:
$dev_actual
not:
$dev_expected"

# Every program is built with Debian's full hardening: position-independent,
# its relocations read-only once bound, all of them at start (bindnow).
dpkg-deb -x "$deb" "$work/unpacked"
for program in "$work"/unpacked/usr/lib/teaching-programs/*; do
  name=$(basename "$program")
  readelf -h "$program" | grep -q 'Type: *DYN' || fail "$name is not position-independent"
  readelf -l "$program" | grep -q GNU_RELRO || fail "$name has no read-only relocations"
  readelf -d "$program" | grep -q 'FLAGS.*BIND_NOW' || fail "$name is not linked to bind its symbols at start (bindnow)"
done

on_path=$(printf '%s\n' "$actual" | awk '{ print $2 }' | grep -E '^\./(usr/)?(s?bin|games)/' || true)
[ "$on_path" = ./usr/bin/teaching-programs ] || fail "on PATH: $on_path"
rm -rf "$work/tree" "$work/tmp"
echo "$tree" >"$work/tested"
echo "package_test: $(basename "$deb") built twice alike, lintian is silent, depends on: $depends"
