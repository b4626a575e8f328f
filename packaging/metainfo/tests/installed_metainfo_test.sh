#!/bin/sh
# The AppStream metainfo as installed into a temporary DESTDIR: one file for
# each program, named by its component id, accepted by appstreamcli with no
# error and no warning; each component launched by its desktop entry, named
# and summarised as that entry in English and in Polish, its release dated as
# the changelog's newest entry; the windowed programs showing the
# README's screenshots.
# Usage: installed_metainfo_test.sh <build folder> <source folder> <windowed programs> -- <console programs>
set -eu
build=$1
source=$2
shift 2
windowed=""
while [ "$1" != -- ]; do windowed="$windowed $1"; shift; done
shift
console=$*
# shellcheck source=packaging/tests/install_setup.sh
. "$source/packaging/tests/install_setup.sh"
metainfo=$root/usr/share/metainfo

expected=$(for program in $windowed $console; do
  echo "org.example.teaching_programs.$program.metainfo.xml"; done | LC_ALL=C sort)
actual=$(cd "$metainfo" && find . -type f -printf '%P\n' | LC_ALL=C sort)
[ "$actual" = "$expected" ] || fail "installed metainfo:
$actual
expected:
$expected"

report=$(appstreamcli validate --no-net --no-color "$metainfo"/*.xml 2>&1) ||
  fail "appstreamcli does not accept the metainfo:
$report"
if printf '%s\n' "$report" | grep -E '^[EW]:'; then
  fail "appstreamcli warns about the metainfo"
fi

for program in $windowed $console; do
  id=org.example.teaching_programs.$program
  file=$metainfo/$id.metainfo.xml
  value() { xmllint --xpath "string($1)" "$file"; }
  [ "$(value /component/id)" = "$id" ] || fail "$file: id $(value /component/id)"
  [ "$(value "/component/launchable[@type='desktop-id']")" = "$id.desktop" ] ||
    fail "$file: not launched by $id.desktop"
  # Named and summarised as its menu entry, in English, and in Polish for
  # Polish users.
  entry=$root/usr/share/applications/$id.desktop
  for pair in name:Name summary:Comment; do
    field=${pair%%:*} entry_key=${pair#*:}
    [ "$(value "/component/${field}[not(@xml:lang)]")" = "$(key "$entry" "$entry_key")" ] ||
      fail "$file: the English $field is not the entry's $entry_key $(key "$entry" "$entry_key")"
    [ "$(value "/component/${field}[@xml:lang='pl']")" = "$(key "$entry" "${entry_key}[pl]")" ] ||
      fail "$file: the Polish $field is not the entry's ${entry_key}[pl] $(key "$entry" "${entry_key}[pl]")"
  done
  [ "$(value "/component/releases/release/@date")" = "$changelog_date" ] ||
    fail "$file: the release is dated $(value "/component/releases/release/@date"), the changelog $changelog_date"
  screenshots=$(value "count(/component/screenshots/screenshot)")
  case " $windowed " in
    *" $program "*)
      [ "$screenshots" = 1 ] || fail "$file: $screenshots screenshots"
      picture=$(value "/component/screenshots/screenshot/image")
      if [ "${picture##*/}" != "$program.png" ] || [ ! -f "$source/docs/$program.png" ]; then
        fail "$file: the screenshot $picture is not the README's docs/$program.png"
      fi ;;
    *) [ "$screenshots" = 0 ] || fail "$file: a console exercise with a screenshot" ;;
  esac
done
