#!/bin/sh
# with_browser, with stand-ins for Chromium: where Chromium cannot start its
# sandbox (no user namespaces, as in a chroot), the test is skipped (77) with
# one short line, not Chromium's long advice; where it starts, the command's
# Python writes no compiled modules beside the sources (__pycache__).
# Usage: with_browser_test.sh <source folder>
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "with_browser_test: $*" >&2; exit 1; }
# A copy of the folder, whose every new file shows.
cp -R "$1/tests/web" "$work/web"
rm -rf "$work/web/__pycache__"
mkdir "$work/bin"
unset PYTHONDONTWRITEBYTECODE PYTHONPYCACHEPREFIX

# Chromium without a sandbox: its advice, fourteen long lines, and its end.
advice="[1:1:0101/000000.000000:FATAL:zygote_host_impl_linux.cc(127)] No usable sandbox! $(printf 'Update your kernel or see the documentation of the sandbox. %.0s' 1 2 3 4 5 6)"
cat >"$work/bin/chromium" <<STUB
#!/bin/sh
for line in 1 2 3 4 5 6 7 8 9 10 11 12 13 14; do echo "$advice" >&2; done
exit 1
STUB
chmod +x "$work/bin/chromium"
status=0
PATH="$work/bin:$PATH" "$work/web/with_browser" true >"$work/out" 2>&1 || status=$?
[ "$status" -eq 77 ] || fail "without a sandbox: status $status, $(cat "$work/out")"
{ [ "$(wc -l <"$work/out")" -eq 1 ] && [ "$(wc -c <"$work/out")" -lt 160 ] &&
  grep -q '^with_browser: no headless chromium runs here: .*its sandbox needs user namespaces' "$work/out"; } ||
  fail "without a sandbox it says: $(cat "$work/out")"

# Chromium that answers every command of the protocol (on descriptors 3 and
# 4) with an empty result, and a command that imports the tests' module.
cat >"$work/bin/chromium" <<'STUB'
#!/usr/bin/python3
import json, os
pending = b""
while True:
    chunk = os.read(3, 65536)
    if not chunk:
        break
    pending += chunk
    while b"\0" in pending:
        message, pending = pending.split(b"\0", 1)
        os.write(4, json.dumps({"id": json.loads(message)["id"], "result": {}}).encode() + b"\0")
STUB
status=0
PATH="$work/bin:$PATH" "$work/web/with_browser" python3 -c "import sys; sys.path.insert(0, '$work/web'); import browser" \
  >"$work/out" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "with a browser: status $status, $(cat "$work/out")"
[ ! -e "$work/web/__pycache__" ] || fail "the tests' Python wrote $(ls "$work/web/__pycache__")"
echo "with_browser_test: a browser without its sandbox is a short skip; no compiled modules are left"
