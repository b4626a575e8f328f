#!/bin/sh
# script/package --windows --sign, with a throwaway certificate whose key has
# a passphrase: without --passphrase-fd the key is refused before anything
# is built; with it, and --timestamp naming a time-stamping server of the
# test's own on the loopback, every program in the zip, the installer, and
# the uninstaller that the installer writes under Wine verify, time stamp
# included (osslsigncode verify, the test's certificates as those to trust).
# Once passed, the test is skipped until the files git tracks change, as the
# unsigned packages' test is.
# Usage: signed_packages_test.sh <source folder> <build folder>
set -eu
source=$1
build=$2
work="$build/signed_packages_test"
tested="$build/signed_packages_test.tested"
name=signed_packages_test
# shellcheck source=packaging/windows/tests/once_a_tree.sh
. "$source/packaging/windows/tests/once_a_tree.sh"
rm -rf "$work"
mkdir -p "$work"
wine="$work/wine"
time_stamps=""
# shellcheck disable=SC2317 # run by the trap
cleanup() {
  [ -z "$time_stamps" ] || kill "$time_stamps" 2>/dev/null || true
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

# A time-stamping authority of the test's own, and its server.
openssl req -x509 -newkey rsa:2048 -sha256 -days 2 -nodes -subj "/CN=Teaching programs test time stamps" \
  -addext "extendedKeyUsage=critical,timeStamping" -keyout "$work/tsa.key" -out "$work/tsa.pem" 2>>"$work/openssl.log" ||
  fail "openssl made no time-stamping certificate"
echo 01 >"$work/tsa.serial"
cat >"$work/tsa.cnf" <<END
[ tsa ]
default_tsa = test_tsa
[ test_tsa ]
serial = $work/tsa.serial
crypto_device = builtin
signer_cert = $work/tsa.pem
certs = $work/tsa.pem
signer_key = $work/tsa.key
signer_digest = sha256
default_policy = 1.2.3.4.1
digests = sha256, sha384, sha512
accuracy = secs:1
ess_cert_id_alg = sha256
END
"$source/packaging/windows/tests/local_time_stamps" "$work/tsa.cnf" >"$work/tsa.port" &
time_stamps=$!
tries=0
until [ -s "$work/tsa.port" ]; do
  tries=$((tries + 1))
  [ "$tries" -le 50 ] || fail "the time-stamping server did not start"
  sleep 0.1
done

status=0
"$source/script/package" --windows --sign "$work/key.pem" "$work/cert.pem" "$work/refused" >"$work/refused.log" 2>&1 ||
  status=$?
[ "$status" != 0 ] || fail "a key with a passphrase was taken without one"
grep -q -- '--passphrase-fd' "$work/refused.log" || fail "the refusal does not say how to give the passphrase: $(cat "$work/refused.log")"
[ -z "$(ls "$work/refused" 2>/dev/null)" ] || fail "the refused build made $(ls "$work/refused")"

"$source/script/package" --windows --sign "$work/key.pem" "$work/cert.pem" --passphrase-fd 3 \
  --timestamp "http://127.0.0.1:$(cat "$work/tsa.port")" "$work/signed" \
  3<"$work/passphrase" >"$work/signed.log" 2>&1 || {
  tail -n 40 "$work/signed.log" >&2
  fail "the signed build failed"
}
zip=$(ls "$work"/signed/teaching-programs_*_windows-x64.zip)
setup=$(ls "$work"/signed/teaching-programs_*_windows-x64-setup.exe)
! grep -q 'throwaway passphrase' "$work/signed.log" || fail "the build's output shows the passphrase"

# verified <file>: its signature holds, made with the test's certificate,
# and so does its time stamp, made by the test's server.
verified() {
  osslsigncode verify -CAfile "$work/cert.pem" -TSA-CAfile "$work/tsa.pem" -in "$1" >"$work/verify.log" 2>&1 || {
    cat "$work/verify.log" >&2
    fail "$(basename "$1") does not verify"
  }
  grep -q 'Timestamp Server Signature verification: ok' "$work/verify.log" || fail "$(basename "$1") has no time stamp"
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
echo "signed_packages_test: $count programs, the installer and its uninstaller verify, time-stamped"
