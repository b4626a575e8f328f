#!/bin/sh
# The theme icons as installed into a temporary DESTDIR: every size of the
# hicolor theme and the SVG, for the two windowed programs and the console
# exercises; each PNG of the right size, the 32 by 32 one pixel for pixel the
# icon's XPM text, the larger whole-number sizes that picture enlarged, and
# the SVG well-formed XML covering exactly the icon's opaque pixels.
# Usage: installed_icons_test.sh <build folder> <source folder>
set -eu
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "installed_icons_test: $*" >&2; exit 1; }

root=$work/root
"$source/packaging/tests/install_tree" "$build" "$root" /usr icons
theme=$root/usr/share/icons/hicolor

# icon name, then the folder of the mainicon.cpp it is drawn from
icons="
desk_calculator $source/desk_calculator
noughts_crosses $source/noughts_crosses
console         $source/packaging/icons/console
"
sizes="16 24 32 48 64 128 256"

expected=$(printf '%s\n' "$icons" | while read -r name folder; do
  [ -n "$name" ] || continue
  for size in $sizes; do echo "${size}x${size}/apps/org.example.teaching_programs.$name.png"; done
  echo "scalable/apps/org.example.teaching_programs.$name.svg"
done | LC_ALL=C sort)
actual=$(cd "$theme" && find . -type f -printf '%P\n' | LC_ALL=C sort)
[ "$actual" = "$expected" ] || fail "installed icons:
$actual
expected:
$expected"

printf '%s\n' "$icons" | while read -r name folder; do
  [ -n "$name" ] || continue
  icon=org.example.teaching_programs.$name
  # The design: MAINICON's XPM text, read by netpbm's own XPM reader.
  { echo '/* XPM */'; echo 'static char *icon[] = {'
    sed -n '/MAINICON\[\] = {/,/^};/p' "$folder/mainicon.cpp" | sed '1d; s/^ *//'; } > "$work/$name.xpm"
  xpmtoppm --alphaout="$work/$name.mask" "$work/$name.xpm" > "$work/$name.ppm" 2>/dev/null ||
    fail "$name: no XPM text of MAINICON in $folder/mainicon.cpp"

  for size in $sizes; do
    png=$theme/${size}x${size}/apps/$icon.png
    case $(pngtopam -alphapam "$png" | pamfile) in
      *"$size by $size"*RGB_ALPHA*) ;;
      *) fail "$png: $(pngtopam -alphapam "$png" | pamfile)" ;;
    esac
    case $size in 32 | 64 | 128 | 256) ;; *) continue ;; esac
    factor=$((size / 32))
    what="MAINICON's"; [ "$factor" = 1 ] || what="MAINICON's, enlarged $factor times"
    pngtopam -alphapam "$png" | pamscale -reduce "$factor" 2>/dev/null | pamtopnm |
      cmp -s - "$work/$name.ppm" || fail "$png: its colours are not $what"
    pngtopnm -alpha "$png" | pamscale -reduce "$factor" 2>/dev/null | pgmtopbm -threshold |
      cmp -s - "$work/$name.mask" || fail "$png: its transparency is not $what"
  done

  svg=$theme/scalable/apps/$icon.svg
  xmllint --noout "$svg" || fail "$svg is not well-formed XML"
  in_svg() { xmllint --xpath "$1" "$svg"; }
  [ "$(in_svg "string(/*[local-name()='svg']/@viewBox)")" = "0 0 32 32" ] || fail "$svg: not a 32 by 32 drawing"
  [ "$(in_svg "count(//*[local-name()='rect'][@height != 1])")" = 0 ] || fail "$svg: a rectangle is not one row high"
  opaque=$(($(pngtopnm -alpha "$theme/32x32/apps/$icon.png" | pamsumm -sum -brief) / 255))
  [ "$(in_svg "sum(//*[local-name()='rect']/@width)")" = "$opaque" ] ||
    fail "$svg: its rectangles do not cover the $opaque opaque pixels of MAINICON"
  palette=$(sed -n 's/^"..c \(#[0-9A-Fa-f]\{6\}\)".*/\1/p' "$work/$name.xpm" | tr a-f A-F | sort -u)
  for fill in $(in_svg "//*[local-name()='rect']/@fill" | sed 's/.*="\(.*\)"/\1/' | sort -u); do
    printf '%s\n' "$palette" | grep -qx "$fill" || fail "$svg: colour $fill is not in MAINICON's palette"
  done
done
