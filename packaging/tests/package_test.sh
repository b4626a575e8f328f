#!/bin/sh
# The Debian package: built from the install tree, its contents and its
# dependencies as they should be, and lintian finds no error in it.
# Usage: package_test.sh <build folder>
set -eu
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "package_test: $*" >&2; exit 1; }

(cd "$out" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
deb=$(ls "$out"/*.deb)

depends=$(dpkg-deb -f "$deb" Depends)
case $depends in
  *libfltk1.3*) ;;
  *) fail "Depends lacks the FLTK runtime library: $depends" ;;
esac
case $depends in
  *-dev*) fail "Depends names a development package: $depends" ;;
esac
[ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "Section is not education"

contents=$(dpkg-deb -c "$deb" | awk '{ print $1, $2, $6 }')
for file in usr/bin/desk_calculator usr/bin/noughts_crosses usr/bin/hello \
            usr/share/applications/noughts_crosses.desktop \
            usr/share/icons/hicolor/256x256/apps/org.example.teaching_programs.desk_calculator.png \
            usr/share/noughts_crosses/img/x.bmp; do
  line=$(printf '%s\n' "$contents" | grep " \./$file\$") || fail "the package lacks $file"
  case $line in
    *root/root*) ;;
    *) fail "$file is not owned by root: $line" ;;
  esac
done

lintian --fail-on error "$deb" ||
  fail "lintian reports errors"
echo "package_test: $(basename "$deb"), depends on: $depends"
