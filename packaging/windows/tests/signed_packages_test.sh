#!/bin/sh
# script/package --windows --sign, with a throwaway certificate whose key has
# a passphrase: without --passphrase-fd the key is refused before anything
# is built; with it, every program in the zip, the installer, and the
# uninstaller that the installer writes under Wine verify (osslsigncode
# verify, the certificate as the one to trust).
# Once passed, the test is skipped until the files git tracks change, as the
# unsigned packages' test is.
# Usage: signed_packages_test.sh <source folder> <build folder>
set -eu
source=$1
build=$2
work="$build/signed_packages_test"
tested="$build/signed_packages_test.tested"
tree=$("$source/script/package" --tree-id --uncommitted)
if [ "$(cat "$tested" 2>/dev/null)" = "$tree" ]; then
  echo "signed_packages_test: unchanged since last tested"
  exit 77
fi
# The installer runs under Wine, on a virtual display of its own.
if [ -z "${SIGNED_PACKAGES_TEST_DISPLAY:-}" ]; then
  SIGNED_PACKAGES_TEST_DISPLAY=1 exec "$source/tests/support/with_xvfb" -persist "$0" "$@"
fi
rm -f "$tested"
rm -rf "$work"
mkdir -p "$work"
wine="$work/wine"
# shellcheck disable=SC2317 # run by the trap
cleanup() {
  "$source/tests/support/with_wine" stop "$wine" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
fail() { echo "signed_packages_test: $*" >&2; exit 1; }

# A certificate for code signing, made for this test alone, its key under a
# passphrase.
printf 'a throwaway passphrase\n' >"$work/passphrase"
openssl req -x509 -newkey rsa:2048 -sha256 -days 2 -subj "/CN=Teaching programs test" \
  -addext extendedKeyUsage=codeSigning -passout "file:$work/passphrase" \
  -keyout "$work/key.pem" -out "$work/cert.pem" 2>"$work/openssl.log" || {
  cat "$work/openssl.log" >&2
  fail "openssl made no certificate"
}

status=0
"$source/script/package" --windows --sign "$work/key.pem" "$work/cert.pem" "$work/refused" >"$work/refused.log" 2>&1 ||
  status=$?
[ "$status" != 0 ] || fail "a key with a passphrase was taken without one"
grep -q -- '--passphrase-fd' "$work/refused.log" || fail "the refusal does not say how to give the passphrase: $(cat "$work/refused.log")"
[ -z "$(ls "$work/refused" 2>/dev/null)" ] || fail "the refused build made $(ls "$work/refused")"

"$source/script/package" --windows --sign "$work/key.pem" "$work/cert.pem" --passphrase-fd 3 "$work/signed" \
  3<"$work/passphrase" >"$work/signed.log" 2>&1 || {
  tail -n 40 "$work/signed.log" >&2
  fail "the signed build failed"
}
zip=$(ls "$work"/signed/teaching-programs_*_windows-x64.zip)
setup=$(ls "$work"/signed/teaching-programs_*_windows-x64-setup.exe)
! grep -q 'throwaway passphrase' "$work/signed.log" || fail "the build's output shows the passphrase"

# verified <file>: its signature holds, made with the test's certificate.
verified() {
  osslsigncode verify -CAfile "$work/cert.pem" -in "$1" >"$work/verify.log" 2>&1 || {
    cat "$work/verify.log" >&2
    fail "$(basename "$1") does not verify"
  }
}
unzip -q "$zip" -d "$work/zip"
count=0
for exe in $(cd "$work/zip" && find . -name '*.exe' | LC_ALL=C sort); do
  verified "$work/zip/$exe"
  count=$((count + 1))
done
[ "$count" -ge 11 ] || fail "only $count programs in the zip"
verified "$setup"

"$source/tests/support/with_wine" start "$wine"
"$wine/run" "$setup" /S /CurrentUser '/D=C:\signed' || fail "the signed installer failed"
verified "$wine/prefix/drive_c/signed/uninstall.exe"
echo "$tree" >"$tested"
echo "signed_packages_test: $count programs, the installer and its uninstaller verify"
