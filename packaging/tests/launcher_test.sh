#!/bin/sh
# The launcher as installed into a temporary DESTDIR, as its users meet it:
# its list of the programs, its manual pages, what it refuses, and the
# programs it starts, their dialogue and their exit status passed on.
# Usage: launcher_test.sh <build folder> <source folder> <pty_dialogue>
set -eu
build=$1
source=$2
pty_dialogue=$3
# shellcheck source=packaging/tests/install_setup.sh
. "$source/packaging/tests/install_setup.sh"
without_documentation
# The launcher speaks the user's language: English unless said otherwise.
unset LANGUAGE
export LC_ALL=C

# The dialogues in a terminal wait at each step for the program to fall
# quiet, which takes its time: they run side by side in the background while
# the rest is checked, and are checked further down.
# in_terminal <name> <step>... -- <command>...: the dialogue, its output into
# $work/<name> and its exit status into $work/<name>.status.
dialogues=""
in_terminal() {
  name=$1
  shift
  {
    status=0
    "$pty_dialogue" "$@" >"$work/$name" || status=$?
    echo "$status" >"$work/$name.status"
  } &
  dialogues="$dialogues $!"
}
in_terminal sweets '<4\n' '<10\n' '?ends' -- "$launcher" sweets_share
in_terminal sweets_waited '<4\n' '<10\n' '?waits' '<\n' '?ends' -- "$launcher" --wait sweets_share
in_terminal hello_waited '?waits' '<\n' '?ends' -- "$launcher" --wait hello

# Without an argument: the programs of the list, a line each, with what they do.
description() { awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }' "$list"; }
shown=$("$launcher")
[ "$(printf '%s\n' "$shown" | wc -l)" -eq "$(printf '%s\n' "$programs" | wc -l)" ] ||
  fail "the launcher lists: $shown"
for program in $programs; do
  description=$(description "$program")
  printf '%s\n' "$shown" | grep -qxF "$(printf '%-20s %s' "$program" "$description")" ||
    fail "the launcher's list lacks $program: $description"
done

# Its manual page, in English and in Polish, as man shows it at any width:
# no word broken at a line's end (a path copied from it is whole), every
# program on a line with what it does, the changelog's date, the folders.
for language in en pl; do
  case $language in
    en) page="$root/usr/share/man/man1/teaching-programs.1"; sections="FILES|SEE ALSO" ;;
    pl) page="$root/usr/share/man/pl/man1/teaching-programs.1"; sections="PLIKI|ZOBACZ TAKŻE" ;;
  esac
  for width in 40 60 80 100 120; do
    broken=$(MANWIDTH=$width LC_ALL=C.UTF-8 man -l "$page" 2>&1 | grep -E '[-‐]$' || true)
    [ -z "$broken" ] || fail "the $language manual page breaks lines at $width columns: $broken"
  done
  shown=$(MANWIDTH=200 LC_ALL=C.UTF-8 man -l "$page" 2>&1)
  for program in $programs; do
    case $language in
      en) description=$(description "$program") ;;
      pl) description=$(key "$root/usr/share/applications/org.example.teaching_programs.$program.desktop" "Comment[pl]") ;;
    esac
    printf '%s\n' "$shown" | tr -s ' ' | grep -qxF " $program $description" ||
      fail "the $language manual page does not show $program with what it does: $description"
  done
  [ "$(sed -n 's/^\.TH [^ ]* 1 "\([^"]*\)".*/\1/p' "$page")" = "$changelog_date" ] ||
    fail "the $language manual page is not dated $changelog_date, the changelog's date"
  [ "$(printf '%s\n' "$shown" | grep -cxE "$sections")" -eq 2 ] || fail "the $language manual page lacks $sections"
  printf '%s\n' "$shown" | grep -qxF "       /usr/share/teaching-programs/examples/" ||
    fail "the $language manual page does not name the sources' folder"
done

# What the launcher refuses: a message, no program started, exit status 2.
# refused <what it says> [<argument>...]
refused() {
  says=$1
  shift
  status=0
  out=$("$launcher" "$@" 2>"$work/err" </dev/null) || status=$?
  if [ "$status" -ne 2 ] || [ -n "$out" ]; then fail "launcher $*: status $status, output $out"; fi
  grep -qF "$says" "$work/err" || fail "launcher $* says: $(cat "$work/err")"
}
for name in nope ../bin/teaching-programs 'hell\157' ""; do
  refused "no program named '$name'" "$name"
done
refused "no program named 'nope'" source nope
refused "the programs take no arguments" month_days x
refused "the programs take no arguments" --wait month_days x
refused "unknown option '--nope'" --nope
refused "unknown option '-x'" -x month_days
refused "Usage: teaching-programs" --wait
refused "Usage: teaching-programs" source
refused "Usage: teaching-programs" source month_days x
refused "Usage: teaching-programs" --terminal month_days
refused "no program named 'nope'" --terminal Nope nope
refused "Usage: teaching-programs" copy
refused "no program named 'nope'" copy nope
refused "Usage: teaching-programs" copy hello a b

# source: without a terminal or a display, the source itself, and status 0.
status=0
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$launcher" source month_days 2>"$work/err") || status=$?
{ [ "$status" -eq 0 ] && [ ! -s "$work/err" ]; } || fail "source month_days: status $status, $(cat "$work/err")"
[ "$out" = "$(cat "$examples/month_days/miesiace_switch.cpp")" ] || fail "source month_days wrote: $out"

# source, under a locale that is not UTF-8 or none: the pager in this
# terminal, and the terminal opened on a display where no viewer opens the
# file, run under a UTF-8 locale, which the sources' Polish letters need
# (xterm under the C locale shows "miesiÄ…ca"). The stand-ins note the
# charmap they run under.
viewers="$work/viewers"
mkdir "$viewers"
printf '#!/bin/sh
locale charmap >"%s/charmap"
' "$work" >"$viewers/less"
cp "$viewers/less" "$viewers/x-terminal-emulator"
printf '#!/bin/sh
exit 1
' >"$viewers/xdg-open"
chmod +x "$viewers"/*
for locale in unset C POSIX; do
  case $locale in
    unset) set -- env -u LC_ALL -u LANG -u LC_CTYPE ;;
    *) set -- env LC_ALL="$locale" ;;
  esac
  rm -f "$work/charmap"
  "$pty_dialogue" '?ends' -- "$@" PATH="$viewers:$PATH" "$launcher" source month_days >/dev/null ||
    fail "source in a terminal, locale $locale, failed"
  [ "$(cat "$work/charmap" 2>/dev/null)" = UTF-8 ] || fail "under locale $locale the pager runs under: $(cat "$work/charmap")"
  rm -f "$work/charmap"
  DISPLAY=:99 "$@" PATH="$viewers:$PATH" "$launcher" source month_days >/dev/null </dev/null ||
    fail "source on a display, locale $locale, failed"
  [ "$(cat "$work/charmap" 2>/dev/null)" = UTF-8 ] || fail "under locale $locale the terminal runs under: $(cat "$work/charmap")"
done

# --terminal: a terminal that fails at once (as one without its font does)
# gives way to the next; one that has run a while is the program's end.
# Each stand-in does as TERMINAL_<name> says: fail at once, run a while and
# end with 5, or note its title and run the command.
terms="$work/terminals"
mkdir "$terms"
for terminal in x-terminal-emulator xterm; do
  cat >"$terms/$terminal" <<STUB
#!/bin/sh
case \$TERMINAL_$(echo "$terminal" | tr -d -) in
  fails) echo "$terminal: No suitable files for '9x18' found!" >&2; exit 134 ;;
  slow) sleep 3; exit 5 ;;
esac
printf '%s %s\n' "$terminal" "\$2" >"$work/started"
shift 3
exec "\$@" </dev/null
STUB
  chmod +x "$terms/$terminal"
done
# in_stand_ins <x-terminal-emulator> <xterm>: status, what started, what it said.
in_stand_ins() {
  rm -f "$work/started"
  status=0
  out=$(TERMINAL_xterminalemulator=$1 TERMINAL_xterm=$2 PATH="$terms:$PATH" \
    "$launcher" --terminal "Witaj" hello 2>"$work/err") || status=$?
  started=$(cat "$work/started" 2>/dev/null || true)
}
in_stand_ins works works
{ [ "$status" -eq 0 ] && [ "$started" = "x-terminal-emulator Witaj" ]; } || fail "--terminal: $status, $started"
[ "$out" = "Hello world
Wcisnij enter, aby zamknac program.
Program sie zakonczyl. Nacisnij Enter, aby zamknac okno." ] || fail "--terminal's program wrote: $out"
in_stand_ins fails works
{ [ "$status" -eq 0 ] && [ "$started" = "xterm Witaj" ]; } || fail "after a failed terminal: $status, $started"
grep -qF "x-terminal-emulator failed to start (exit status 134)" "$work/err" || fail "--terminal said: $(cat "$work/err")"
in_stand_ins fails fails
{ [ "$status" -eq 1 ] && [ -z "$started" ]; } || fail "with no terminal that starts: $status, $started"
grep -qF "no terminal (x-terminal-emulator or xterm) that starts" "$work/err" || fail "--terminal said: $(cat "$work/err")"
in_stand_ins slow works
{ [ "$status" -eq 5 ] && [ -z "$started" ]; } || fail "a terminal that ran a while was followed by another: $status, $started"

# copy of a windowed program without teaching-programs-dev: the command that
# installs it here, from its file where it lies (in the downloads, here), or
# from an archive apt has it from (not from the copy dpkg has installed, as on
# a machine where the package is installed for /usr), or else where that file
# comes from. A stand-in apt-cache answers as APT_HAS says: nothing, the
# installed copy only, or an archive's.
rm -rf "$root/usr/include/teaching-programs"
version=$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' "$source/debian/changelog")
dev_deb="teaching-programs-dev_${version}_$(dpkg --print-architecture).deb"
copies="$work/class copies"
mkdir -p "$copies" "$HOME/Downloads" "$work/apt"
cat >"$work/apt/apt-cache" <<STUB
#!/bin/sh
case \$APT_HAS in
  nothing) echo "N: Unable to locate package \$3" >&2; exit 0 ;;
  installed) printf '%s:\n  Installed: $version\n  Candidate: $version\n  Version table:\n *** $version 100\n        100 /var/lib/dpkg/status\n' "\$3" ;;
  archive) printf '%s:\n  Installed: (none)\n  Candidate: $version\n  Version table:\n     $version 500\n        500 file:/srv/classroom ./ Packages\n' "\$3" ;;
esac
STUB
chmod +x "$work/apt/apt-cache"
# copy_says <folder> <what apt has> <what it must say>
copy_says() {
  (cd "$copies" && APT_HAS=$2 PATH="$work/apt:$PATH" "$launcher" copy desk_calculator "$1" >/dev/null 2>"$work/err") ||
    fail "copy failed"
  grep -qxF "$3" "$work/err" || fail "copy without teaching-programs-dev, apt having $2, said: $(cat "$work/err")"
}
for has in nothing installed; do
  copy_says "first $has" "$has" "  sudo apt-get install ./$dev_deb"
  grep -qF "script/package" "$work/err" || fail "copy does not say where teaching-programs-dev comes from: $(cat "$work/err")"
done
copy_says archive archive "  sudo apt-get install teaching-programs-dev"
: >"$HOME/Downloads/$dev_deb"
copy_says second installed "  sudo apt-get install $HOME/Downloads/$dev_deb"
: >"$copies/$dev_deb"
copy_says third archive "  sudo apt-get install '$copies/$dev_deb'"

# In Polish: every text of the launcher has its translation, and none is
# left over (pl.po against the texts the launcher says), ...
xgettext -L Shell -k -ksay --from-code=UTF-8 -o "$work/launcher.pot" "$source/packaging/launcher/teaching-programs.in"
msgmerge -q --no-fuzzy-matching -o "$work/merged.po" "$source/packaging/launcher/pl.po" "$work/launcher.pot"
untranslated=$(msgattrib --untranslated --no-obsolete "$work/merged.po" | grep '^msgid' | grep -v '^msgid ""$' || true)
[ -z "$untranslated" ] || fail "pl.po lacks the Polish of: $untranslated"
! grep -q '^#~' "$work/merged.po" || fail "pl.po translates texts the launcher no longer has: $(grep '^#~ msgid' "$work/merged.po")"
# ... and they show under a Polish locale, both as a Polish desktop sets it
# (LANG, with the locale built here, as no system locale need be there) and
# with LANGUAGE, under a locale or with none set: the list with what each
# program does as the Polish menu says it, the usage, the errors; the line
# that ends a waited program stays as it is.
localedef -i pl_PL -f UTF-8 "$work/pl_PL.UTF-8" 2>/dev/null || [ -f "$work/pl_PL.UTF-8/LC_CTYPE" ] ||
  fail "the Polish locale cannot be built (localedef, from the package locales)"
# polish <how> <command>...: the command under a Polish locale, set by LANG
# or by LANGUAGE, with a locale or alone.
polish() {
  how=$1
  shift
  case $how in
    LANG) env -u LC_ALL LOCPATH="$work" LANG=pl_PL.UTF-8 "$@" ;;
    LANGUAGE) env -u LC_ALL LANGUAGE=pl LANG=C.UTF-8 "$@" ;;
    LANGUAGE-alone) env -u LC_ALL -u LANG -u LC_MESSAGES LANGUAGE=pl "$@" ;;
  esac
}
for how in LANG LANGUAGE LANGUAGE-alone; do
  shown=$(polish "$how" "$launcher")
  for program in $programs; do
    comment=$(key "$root/usr/share/applications/org.example.teaching_programs.$program.desktop" "Comment[pl]")
    printf '%s\n' "$shown" | grep -qxF "$(printf '%-20s %s' "$program" "$comment")" ||
      fail "under $how the list lacks $program: $comment; it shows: $shown"
  done
  status=0
  polish "$how" "$launcher" nope 2>"$work/err" || status=$?
  { [ "$status" -eq 2 ] &&
    grep -qxF "teaching-programs: nie ma programu o nazwie 'nope'; samo 'teaching-programs' wypisuje listę programów" "$work/err"; } ||
    fail "under $how an unknown program: $status, $(cat "$work/err")"
  polish "$how" "$launcher" --help | grep -q '^Użycie: teaching-programs \[--wait\] <program>$' ||
    fail "under $how the usage is: $(polish "$how" "$launcher" --help)"
  out=$(polish "$how" "$launcher" --wait count_to_ten </dev/null; echo .)
  [ "$out" = "$(seq 10)
$ended." ] || fail "under $how a waited program ends with: $out"
done

# Started through a linked folder, as /bin is linked to /usr/bin, it finds
# its programs all the same.
ln -s usr/bin "$root/bin"
out=$("$root/bin/teaching-programs" count_to_ten </dev/null) || fail "the launcher through /bin failed"
[ "$out" = "$(seq 10)" ] || fail "count_to_ten through /bin wrote: $out"

# A console program in a terminal through it (the dialogues started at the
# top): its dialogue byte for byte, and with --wait, the ended line and a wait
# for Enter.
for dialogue in $dialogues; do
  wait "$dialogue"
done
sweets="Ile uczniow jest w Twojej klasie:Ile cukierkow kupila mama:Cukierki dla kazdego ucznia:3Cukierki dla Jasia na wieczor:1"
[ "$(cat "$work/sweets.status")" -eq 0 ] || fail "sweets_share through the launcher"
out=$(cat "$work/sweets")
[ "$out" = "$sweets" ] || fail "sweets_share through the launcher wrote: $out"
[ "$(cat "$work/sweets_waited.status")" -eq 0 ] || fail "sweets_share with --wait did not wait for Enter once ended"
out=$(cat "$work/sweets_waited"; echo .)
[ "$out" = "$sweets$ended." ] || fail "sweets_share with --wait wrote: $out"
# A program that has itself just waited for Enter: its Enter, and no other.
[ "$(cat "$work/hello_waited.status")" -eq 0 ] || fail "hello with --wait did not end on its own Enter"
out=$(cat "$work/hello_waited"; echo .)
[ "$out" = "Hello world
Wcisnij enter, aby zamknac program.." ] || fail "hello with --wait wrote: $out"

# The program's exit status is passed on, with and without --wait.
printf '#!/bin/sh\nexit 3\n' > "$lib/hello"
status=0; "$launcher" hello </dev/null >/dev/null || status=$?
[ "$status" -eq 3 ] || fail "the launcher ended with $status, not the program's 3"
status=0; "$pty_dialogue" '?ends' -- "$launcher" --wait hello >/dev/null || status=$?
[ "$status" -eq 3 ] || fail "the launcher with --wait ended with $status, not the program's 3"
printf '#!/bin/sh\nkill -TERM $$\n' > "$lib/hello"
status=0; "$pty_dialogue" '?ends' -- "$launcher" --wait hello >/dev/null || status=$?
[ "$status" -eq 143 ] || fail "the launcher with --wait ended with $status for a program ended by SIGTERM"

# Each console entry's command starts its program: with input at its end,
# the program's own output, then the ended line.
for program in $programs; do
  if [ "$(kind "$program")" != console ] || [ "$program" = hello ]; then continue; fi
  direct=$("$lib/$program" </dev/null; echo .)
  through=$(timeout 20 "$launcher" --wait "$program" </dev/null; echo .) || fail "$program's entry command failed"
  [ "$through" = "${direct%.}$ended." ] || fail "$program's entry command wrote: $through"
done
echo "launcher_test: the launcher is as it should be"
