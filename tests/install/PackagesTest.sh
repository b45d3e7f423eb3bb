#!/bin/sh
# The package step installs what is missing, through sudo with debconf's
# questions turned off on sudo's own command line (sudo drops the caller's
# environment), and without root or sudo names the missing packages and
# stops. dpkg-query, id, apt-get and sudo are stand-ins; the last two record
# their calls.
# usage: PackagesTest.sh <scripts/packages>
set -eu
packages="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

mkdir "$work/bin"
cat > "$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
# Everything is installed but the package named "absent-package".
for last; do :; done
[ "$last" = absent-package ] && exit 1
printf 'ii '
STUB
cat > "$work/bin/apt-get" <<STUB
#!/bin/sh
echo "apt-get \$*\${DEBIAN_FRONTEND:+ (DEBIAN_FRONTEND=\$DEBIAN_FRONTEND)}" >> "$work/calls"
STUB
cat > "$work/bin/sudo" <<STUB
#!/bin/sh
echo "sudo \$*" >> "$work/calls"
STUB
cat > "$work/bin/id" <<'STUB'
#!/bin/sh
echo "$TEST_UID"
STUB
chmod +x "$work/bin/"*
ln -s "$(command -v env)" "$work/bin/env"

# Runs ensure_packages as the given user id with only the stand-ins on the
# path, so that sudo is there only when the third argument says so.
run() {
    rm -f "$work/calls"
    [ "$3" = yes ] || mv "$work/bin/sudo" "$work/sudo.away"
    status=0
    DEBIAN_FRONTEND= TEST_UID="$1" PATH="$work/bin" /bin/sh -c '. "$1"; PACKAGES="$2"; ensure_packages' \
        ensure "$packages" "$2" > "$work/out" 2>&1 || status=$?
    [ "$3" = yes ] || mv "$work/sudo.away" "$work/bin/sudo"
    return $status
}

# case: user id, packages, sudo there | exit status, what it ran
run 1000 "cmake absent-package" yes || fail "with sudo: failed: $(cat "$work/out")"
grep -qx "sudo apt-get update" "$work/calls" || fail "with sudo: no update through sudo: $(cat "$work/calls")"
grep -qx "sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends absent-package" "$work/calls" \
    || fail "with sudo: the install does not carry DEBIAN_FRONTEND on sudo's command line: $(cat "$work/calls")"

run 0 "cmake absent-package" no || fail "as root: failed: $(cat "$work/out")"
grep -qx "apt-get update" "$work/calls" || fail "as root: no update: $(cat "$work/calls")"
grep -qx "apt-get install -y --no-install-recommends absent-package (DEBIAN_FRONTEND=noninteractive)" "$work/calls" \
    || fail "as root: not installed without questions: $(cat "$work/calls")"

if run 1000 "cmake absent-package" no; then
    fail "without root or sudo: carried on as if installed"
fi
grep -q "absent-package" "$work/out" || fail "without root or sudo: the missing package is not named: $(cat "$work/out")"
grep -q "sudo" "$work/out" || fail "without root or sudo: the message does not say why: $(cat "$work/out")"
[ ! -e "$work/calls" ] || fail "without root or sudo: it still ran $(cat "$work/calls")"

run 1000 "cmake" no || fail "nothing missing: failed: $(cat "$work/out")"
[ ! -e "$work/calls" ] || fail "nothing missing: it still ran $(cat "$work/calls")"
echo "missing packages are installed without questions, or named when they cannot be"
