#!/bin/sh
# Sourced by the install tests, once the test has set `build` and `source`:
# the build's tree installed for /usr into a temporary folder of the test's
# own (removed at its end), and the helpers the tests share.
# shellcheck disable=SC2034 # the variables set here are for the tests

# A failed check: the test's name and what went wrong, and the test ends.
test_name=${0##*/}
test_name=${test_name%.sh}
fail() { echo "$test_name: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The programs the tests start keep what they keep in a home of the test's
# (less its history, FLTK its preferences), not in the user's.
export HOME="$work/home"
mkdir "$HOME"

# install_into <folder> <prefix>: the tree as `cmake --install` puts it under
# <folder> (DESTDIR) for <prefix>.
install_into() { "${source:?}/packaging/tests/install_tree" "${build:?}" "$1" "$2"; }

# The tree goes in a folder whose name has a blank, as a pupil's home may.
root="$work/class room"
mkdir "$root"
install_into "$root" /usr

list="$source/programs.list"
programs=$(awk '!/^#/ && NF { print $1 }' "$list")
kind() { awk -v name="$1" '!/^#/ && $1 == name { print $2 }' "$list"; }
launcher="$root/usr/bin/teaching-programs"
lib="$root/usr/lib/teaching-programs"
examples="$root/usr/share/teaching-programs/examples"

# The value of a key in the main group (or in the group given) of a desktop
# entry: key <entry> <key> [<group>].
key() { awk -v key="$2" -v group="${3:-Desktop Entry}" '
  /^\[/ { in_group = ($0 == "[" group "]") }
  in_group && index($0, key "=") == 1 { print substr($0, length(key) + 2) }' "$1"; }

# What the tests of the installed programs check works without the
# documentation, as on a machine whose dpkg leaves it out
# (path-exclude=/usr/share/doc/*).
without_documentation() { rm -rf "$root/usr/share/doc"; }

# The date of the changelog's newest entry, which the manual pages and the
# metainfo give.
changelog_date=$(date -u -d "$(sed -n 's/^ -- .*>  //p' "$source/debian/changelog" | head -n 1)" +%Y-%m-%d)

# What the launcher writes once a program it started with --wait has ended,
# when it then waits for Enter.
ended="
Program sie zakonczyl. Nacisnij Enter, aby zamknac okno.
"

# The game's pictures as installed, and whether a picture of its window shows
# them (if not, what it shows): game_shown <picture.pnm>.
img="$root/usr/share/teaching-programs/noughts_crosses/img"
game_shown() { "$source/packaging/tests/game_shown" "$1" "$img"; }
