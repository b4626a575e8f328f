#!/bin/sh
# script/bootstrap on a machine where nothing is installed yet, with stand-ins
# for dpkg-query, id, apt-get and sudo: as root it installs, through sudo
# otherwise, and without either it names the packages and the command, and
# fails; debian/control's build dependencies are among them, the tests' only
# for the tests. Usage: bootstrap_test.sh <source folder>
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
cat > "$work/bin/sudo.tool" <<'TOOL'
#!/bin/sh
echo sudo >> "$CALLS"
exec "$@"
TOOL
chmod +x "$work/bin"/*
# The real tools it needs besides, linked after the chmod, which would follow
# the links to the system's own programs.
for tool in awk grep cat cp cut dirname mkdir rm sha256sum touch; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done

# Runs the bootstrap as the user of this id, with or without sudo:
#   run <id> sudo|nosudo [<option>]
run() {
  user_id=$1
  if [ "$2" = sudo ]; then ln -sf sudo.tool "$work/bin/sudo"; else rm -f "$work/bin/sudo"; fi
  : > "$work/calls"
  status=0
  shift 2
  HOME="$work/home" XDG_CACHE_HOME="" PATH="$work/bin" USER_ID=$user_id CALLS="$work/calls" /bin/sh "$bootstrap" "$@" >"$work/out" 2>"$work/err" || status=$?
}

run 0 nosudo
[ "$status" -eq 0 ] || fail "as root: status $status"
grep -q '^apt-get install -y --no-install-recommends g++ make cmake ' "$work/calls" || fail "as root: $(cat "$work/calls")"
! grep -q sudo "$work/calls" || fail "as root it went through sudo"
! grep -q 'xvfb\|libgtest' "$work/calls" || fail "building alone asked for the test packages"
! grep -q 'debhelper\|,' "$work/calls" || fail "building alone asked for the packaging's: $(cat "$work/calls")"
grep -q '^  libfltk1.3-dev  *FLTK' "$work/out" || fail "the packages are not named with their reasons: $(cat "$work/out")"

run 1000 sudo --test
[ "$status" -eq 0 ] || fail "with sudo: status $status"
[ "$(grep -c '^sudo$' "$work/calls")" -eq 2 ] || fail "with sudo: $(cat "$work/calls")"
grep -q 'apt-get install .* libgtest-dev .* xvfb .* shellcheck .* autopkgtest .* lintian' "$work/calls" ||
  fail "--test lacks the test and package tools: $(cat "$work/calls")"
grep -q '^  libgtest-dev  *GoogleTest' "$work/out" || fail "--test does not give the tests' reasons: $(cat "$work/out")"
grep -q '^npm ci ' "$work/calls" || fail "--test did not install npm's packages: $(cat "$work/calls")"

run 1000 nosudo --package
[ "$status" -ne 0 ] || fail "without root or sudo it succeeded"
[ ! -s "$work/calls" ] || fail "without root or sudo it called: $(cat "$work/calls")"
grep -q '^  apt-get update && apt-get install --no-install-recommends g++ .* debhelper .* lintian .*nsis$' "$work/err" ||
  fail "without root or sudo it says: $(cat "$work/err")"
echo "bootstrap_test: as root, through sudo and without either, bootstrap does as it should"
