#!/bin/sh
# `cmake --install` puts every bundle whole into ~/.vst3 by default, into
# <prefix>/lib/vst3 when a prefix is given, and below DESTDIR when one is set,
# as a packager expects. HOME and every destination lie in a scratch folder.
# usage: InstallRuleTest.sh <cmake> <build dir> <built bundle>...
set -eu
cmake="$1"
build="$2"
shift 2
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# case name | DESTDIR | --prefix | where the bundles must land
while IFS='|' read -r name destdir prefix expected; do
    home="$work/$name/home"
    mkdir -p "$home"
    destdir="$(echo "$destdir" | sed "s|@|$work/$name|")"
    prefix="$(echo "$prefix" | sed "s|@|$work/$name|")"
    expected="$(echo "$expected" | sed "s|@|$work/$name|g; s|HOME|$home|")"

    if ! HOME="$home" DESTDIR="$destdir" "$cmake" --install "$build" ${prefix:+--prefix "$prefix"} \
            > "$work/$name.log" 2>&1; then
        fail "$name: the install failed: $(cat "$work/$name.log")"
        continue
    fi

    for bundle in "$@"; do
        product="$(basename "$bundle" .vst3)"
        installed="$expected/$product.vst3"
        if ! diff -r "$bundle" "$installed" > /dev/null 2>&1; then
            fail "$name: $installed is not the built bundle (installed: $(find "$work/$name" -name '*.vst3' | head -n 3))"
        fi
    done
    # Nothing beside the destination: no second copy, no staging left over.
    others="$(find "$work/$name" -type d -name x86_64-linux | sed 's|/Contents/x86_64-linux$||' \
              | grep -v "^$expected/[^/]*[.]vst3$" || true)"
    [ -z "$others" ] || fail "$name: bundles also written to $others"
    leftovers="$(ls -A "$expected" | grep -v '\.vst3$' || true)"
    [ -z "$leftovers" ] || fail "$name: left in $expected: $leftovers"
done <<'CASES'
default|||HOME/.vst3
destdir|@/stage||@/stageHOME/.vst3
prefix||@/usr|@/usr/lib/vst3
prefix-destdir|@/stage|/usr|@/stage/usr/lib/vst3
CASES

[ "$failures" = 0 ] || exit 1
echo "bundles install into ~/.vst3, <prefix>/lib/vst3 and below DESTDIR"
