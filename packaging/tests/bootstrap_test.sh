#!/bin/sh
# script/bootstrap on a machine where nothing is installed yet, with stand-ins
# for dpkg-query, id, apt-get and sudo: as root it installs, through sudo
# otherwise, and where neither serves (no sudo, sudo refusing this user, or
# sudo wanting a password with no terminal to ask on) it names the packages
# and the command, and fails; debian/control's build dependencies are among
# them, each package once with its whole reason, the tests' only for the
# tests. Usage: bootstrap_test.sh <source folder>
set -eu
bootstrap="$1/script/bootstrap"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "bootstrap_test: $*" >&2; exit 1; }

mkdir "$work/bin"
# Nothing is installed; the user's id is $USER_ID; apt-get and sudo say how
# they were called.
printf '#!/bin/sh\nexit 1\n' > "$work/bin/dpkg-query"
cat > "$work/bin/id" <<'TOOL'
#!/bin/sh
echo "$USER_ID"
TOOL
cat > "$work/bin/apt-get" <<'TOOL'
#!/bin/sh
echo "apt-get $*" >> "$CALLS"
TOOL
cat > "$work/bin/npm" <<'TOOL'
#!/bin/sh
echo "npm $*" >> "$CALLS"
TOOL
# sudo as SUDO_MODE says: allowed without a password, asking for one (typed right
# where there is a terminal), or refusing this user, as for one not in the
# sudoers file.
cat > "$work/bin/sudo.tool" <<'TOOL'
#!/bin/sh
if [ "$1" = -n ]; then
  [ "$SUDO_MODE" = allowed ] || { echo "sudo: a password is required" >&2; exit 1; }
  shift
  exec "$@"
elif [ "$SUDO_MODE" != allowed ] && [ ! -t 0 ]; then
  echo "sudo: a terminal is required to read the password" >&2
  exit 1
elif [ "$SUDO_MODE" = refused ]; then
  echo "uczen is not in the sudoers file." >&2
  exit 1
fi
echo sudo >> "$CALLS"
exec "$@"
TOOL
chmod +x "$work/bin"/*
# The real tools it needs besides, linked after the chmod, which would follow
# the links to the system's own programs.
for tool in awk grep cat cp cut dirname mkdir rm sha256sum touch; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
ln -s /bin/true "$work/bin/true"
# script (util-linux) gives the bootstrap a terminal.
script=$(command -v script)

# Runs the bootstrap as the user of this id, with sudo as it says or none,
# from a terminal (through script) or not:
#   run <id> allowed|password|refused|nosudo terminal|noterminal [<option>]
run() {
  user_id=$1
  if [ "$2" = nosudo ]; then rm -f "$work/bin/sudo"; else ln -sf sudo.tool "$work/bin/sudo"; fi
  : > "$work/calls"
  status=0
  sudo=$2 terminal=$3
  shift 3
  set -- /bin/sh "$bootstrap" "$@"
  if [ "$terminal" = terminal ]; then
    set -- "$script" -qec "$* >'$work/out' 2>'$work/err'" /dev/null
  fi
  HOME="$work/home" XDG_CACHE_HOME="" PATH="$work/bin" USER_ID=$user_id SUDO_MODE=$sudo CALLS="$work/calls" SHELL=/bin/sh \
    "$@" >"$work/out" 2>"$work/err" </dev/null || status=$?
}

run 0 nosudo noterminal
[ "$status" -eq 0 ] || fail "as root: status $status"
grep -q '^apt-get install -y --no-install-recommends g++ make cmake ' "$work/calls" || fail "as root: $(cat "$work/calls")"
! grep -q sudo "$work/calls" || fail "as root it went through sudo"
! grep -q 'xvfb\|libgtest' "$work/calls" || fail "building alone asked for the test packages"
! grep -q 'debhelper\|,' "$work/calls" || fail "building alone asked for the packaging's: $(cat "$work/calls")"
grep -q '^  libfltk1.3-dev  *FLTK' "$work/out" || fail "the packages are not named with their reasons: $(cat "$work/out")"

run 1000 allowed noterminal --test
[ "$status" -eq 0 ] || fail "with sudo: status $status"
[ "$(grep -c '^sudo$' "$work/calls")" -eq 2 ] || fail "with sudo: $(cat "$work/calls")"
grep -q 'apt-get install .* libgtest-dev .* xvfb .* shellcheck .* autopkgtest .* lintian' "$work/calls" ||
  fail "--test lacks the test and package tools: $(cat "$work/calls")"
grep -q '^  libgtest-dev  *GoogleTest' "$work/out" || fail "--test does not give the tests' reasons: $(cat "$work/out")"
grep -q '^npm ci ' "$work/calls" || fail "--test did not install npm's packages: $(cat "$work/calls")"

# Each package once, with its whole reason: one that two lists need, and one
# whose comment in debian/control takes two lines.
[ "$(grep -c '^  python3 ' "$work/out")" -eq 1 ] || fail "--test names python3 more than once: $(cat "$work/out")"
grep -q '^  gettext  *msgfmt, which .* (xgettext and msgmerge check them in the tests)$' "$work/out" ||
  fail "--test gives gettext half a reason: $(grep gettext "$work/out")"

run 1000 password terminal
[ "$status" -eq 0 ] || fail "with sudo asking for the password on a terminal: status $status, $(cat "$work/err")"
[ "$(grep -c '^sudo$' "$work/calls")" -eq 2 ] || fail "with sudo asking for the password: $(cat "$work/calls")"

# Where this user cannot install: the packages, and the command for root.
# cannot <id> <sudo> <terminal> <what it says first> [<option>]
cannot() {
  says=$4
  set -- "$1" "$2" "$3" "${5:-}"
  run "$@"
  [ "$status" -ne 0 ] || fail "$*: it succeeded"
  ! grep -q '^apt-get' "$work/calls" || fail "$*: it called: $(cat "$work/calls")"
  grep -q '^  libfltk1.3-dev  *FLTK' "$work/out" || fail "$*: the packages are not named: $(cat "$work/out")"
  grep -qF "bootstrap: $says; as root, run:" "$work/err" || fail "$*: it says: $(cat "$work/err")"
  grep -q '^  apt-get update && apt-get install --no-install-recommends g++ .* libfltk1.3-dev ' "$work/err" ||
    fail "$*: it does not give the command: $(cat "$work/err")"
}
cannot 1000 nosudo noterminal "you are not root and there is no sudo here" --package
grep -q '^  apt-get update && apt-get install --no-install-recommends g++ .* debhelper .* lintian .*nsis$' "$work/err" ||
  fail "without root or sudo it says: $(cat "$work/err")"
cannot 1000 refused terminal "they could not be installed through sudo"
cannot 1000 password noterminal "sudo would ask for your password, and there is no terminal to ask on"
cannot 1000 refused noterminal "sudo would ask for your password, and there is no terminal to ask on"
echo "bootstrap_test: as root, through sudo and where neither serves, bootstrap does as it should"
