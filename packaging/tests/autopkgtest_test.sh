#!/bin/sh
# The installed package's tests (debian/tests), run by autopkgtest on the
# package that package_test.sh built and kept, in a throwaway Debian root:
# never on this machine itself. The root is made with mmdebstrap, holding
# what the package needs, recommends and its tests depend on, and kept as a
# tarball in the user's cache folder for the next runs, one for each set of
# those packages; it is made again when a week old. Skipped (status 77) when
# the package is the one last tested here, or when this user cannot make or
# enter a root.
# Usage: autopkgtest_test.sh <build folder>
set -eu
state="$1/package_test"
fail() { echo "autopkgtest_test: $*" >&2; exit 1; }
# skip <why> [<what the system said>]: the first line is the one shown in the
# summary of a test run, so it is short; the rest is in the test's log.
skip() {
  echo "autopkgtest_test: $1"
  [ -z "${2:-}" ] || printf '%s\n' "$2"
  exit 77
}

[ -f "$state/tested" ] || fail "no tested package in $state (packaging.debian_package makes it)"
tree=$(cat "$state/tested")
[ "$(cat "$state/autopkgtested" 2>/dev/null)" != "$tree" ] || skip "package unchanged since last tested"
# Every binary package made, the debugging symbols aside.
debs=""
for deb in "$state"/first/*.deb; do
  case $deb in *-dbgsym_*) ;; *) debs="$debs $deb" ;; esac
done
tarball=$(ls "$state"/second/teaching-programs_*.tar.*)

# Root makes the root as it is; another user needs user namespaces and
# subordinate ids of its own (/etc/subuid, newuidmap). Those are tried only
# where a user namespace can be made: where none can, unshare's helper for
# them outlives it, waiting for ever with this test's output open.
if [ "$(id -u)" -eq 0 ]; then
  mode=root
elif ! why=$(unshare --user --map-root-user true 2>&1); then
  skip "no test root: no user namespaces here" "$why"
elif unshare --map-auto --map-root-user true 2>/dev/null; then
  mode=unshare
else
  skip "no test root: no subordinate ids of this user's" "(in /etc/subuid, for newuidmap)"
fi
# The root is entered in a mount namespace of its own, which a machine that is
# itself a chroot (whose / is no mount point) cannot make.
user_namespace="--map-auto --map-root-user --user"
[ "$mode" = unshare ] || user_namespace=""
# shellcheck disable=SC2086 # the options are words of their own
why=$(unshare $user_namespace --mount true 2>&1) || skip "no test root: no mount namespaces here" "$why"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What the root holds: the packages' dependencies and what they recommend
# (which apt installs with them), and their tests', but the packages
# themselves.
mkdir "$work/source"
tar -C "$work/source" --strip-components=1 -xf "$tarball"
needs=$( {
  for deb in $debs; do dpkg-deb -f "$deb" Depends; dpkg-deb -f "$deb" Recommends; done
  awk '/^Depends:/ { on = 1; sub(/^Depends:/, ""); print; next }
       on && /^[ \t]/ { print; next }
       !/^#/ { on = 0 }' "$work/source/debian/tests/control"
} | tr ',' '\n' | sed 's/([^)]*)//; s/|.*//; s/^ *//; s/ *$//' | grep -v '^@\|^teaching-programs\(-[a-z]*\)\{0,1\}$\|^$' | sort -u | tr '\n' ',')
needs=${needs%,}
suite=$(awk -F= '$1 == "VERSION_CODENAME" { print $2 }' /etc/os-release)
arch=$(dpkg --print-architecture)
cache="${XDG_CACHE_HOME:-$HOME/.cache}/teaching-programs"
# A root for each set of packages, named by their digest, so that runs that
# need others (another checkout's, at the same time) keep theirs apart.
root="$cache/$suite-$arch-$(printf '%s\n' "$needs" | sha256sum | cut -c 1-16).tar"
if [ ! -f "$root" ] || [ -n "$(find "$root" -mtime +6)" ]; then
  echo "autopkgtest_test: making a $suite root in $root"
  mkdir -p "$cache"
  # Made beside its place and moved there whole, for any other run reading it.
  new="$cache/$suite-$arch.new-$$.tar"
  trap 'rm -rf "$work" "$new"' EXIT
  mmdebstrap --quiet --mode="$mode" --variant=minbase --include="$needs" \
    --skip=cleanup/apt/lists "$suite" "$new" >"$work/mmdebstrap.log" 2>&1 || {
    tail -n 30 "$work/mmdebstrap.log" >&2
    fail "mmdebstrap could not make the root"
  }
  mv "$new" "$root"
  # The roots of other sets, once a week old, are not needed any more.
  find "$cache" -maxdepth 1 -name "$suite-$arch*" -mtime +6 ! -name "${root##*/}" -exec rm -f {} +
fi

# As root, autopkgtest's unshare runs with no user namespace (root needs
# none, and has no subordinate ids): its options for one are left out.
if [ "$mode" = root ]; then
  mkdir "$work/bin"
  cat >"$work/bin/unshare" <<'TOOL'
#!/bin/sh
for option do
  shift
  case $option in
    --map-auto | --map-root-user | --user) ;;
    *) set -- "$@" "$option" ;;
  esac
done
exec /usr/bin/unshare "$@"
TOOL
  chmod +x "$work/bin/unshare"
  PATH="$work/bin:$PATH"
fi

status=0
# shellcheck disable=SC2086 # the packages' file names hold no blanks
autopkgtest --output-dir "$work/out" $debs "$work/source/" -- unshare --tarball "$root" \
  >"$work/autopkgtest.log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  tail -n 40 "$work/autopkgtest.log" >&2
  fail "autopkgtest failed (status $status)"
fi
echo "$tree" >"$state/autopkgtested"
grep -E '^[a-z-]+ +(PASS|SKIP|FAIL)' "$work/out/summary" || true
echo "autopkgtest_test: the installed package passes its tests in a fresh $suite root"
