#!/bin/sh
# The bundle installer puts a bundle in place whole, replacing the one there,
# and leaves the destination as it was when the bundle is incomplete.
# usage: InstallBundleTest.sh <cmake> <InstallBundle.cmake>
set -eu
cmake="$1"
installer="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$work/built/Good.vst3/Contents/x86_64-linux" "$work/built/Broken.vst3/Contents/x86_64-linux"
echo new > "$work/built/Good.vst3/Contents/x86_64-linux/Good.so"
mkdir -p "$work/vst3/Good.vst3/Contents/x86_64-linux" "$work/vst3/Broken.vst3/Contents/x86_64-linux"
echo old > "$work/vst3/Good.vst3/Contents/x86_64-linux/Good.so"
echo stale > "$work/vst3/Good.vst3/Contents/x86_64-linux/left-over"
echo old > "$work/vst3/Broken.vst3/Contents/x86_64-linux/Broken.so"

"$cmake" -Dbundle="$work/built/Good.vst3" -Ddestination="$work/vst3" -P "$installer" > /dev/null \
    || fail "a complete bundle was refused"
[ "$(cat "$work/vst3/Good.vst3/Contents/x86_64-linux/Good.so")" = new ] || fail "the old bundle is still in place"
[ ! -e "$work/vst3/Good.vst3/Contents/x86_64-linux/left-over" ] || fail "files of the old bundle survived"

if messages="$("$cmake" -Dbundle="$work/built/Broken.vst3" -Ddestination="$work/vst3" -P "$installer" 2>&1)"; then
    fail "an incomplete bundle was installed"
fi
echo "$messages" | grep -q "Broken.vst3" || fail "the failure does not name the bundle: $messages"
[ "$(cat "$work/vst3/Broken.vst3/Contents/x86_64-linux/Broken.so")" = old ] || fail "the installed bundle was touched"

[ "$(ls -A "$work/vst3" | sort | tr '\n' ' ')" = "Broken.vst3 Good.vst3 " ] || fail "left behind: $(ls -A "$work/vst3")"
echo "bundles install whole or not at all"
