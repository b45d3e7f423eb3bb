#!/bin/sh
# Each built bundle loads on a desktop with a DAW that never built it: its
# plug-in and every library it carries need only the libraries of the system
# list or ones the bundle carries, each carried library is found in the
# bundle (not on the machine that built it), and nothing carried goes unused.
# usage: BundleLibrariesTest.sh <SystemLibraries.txt> <extra system regex or ""> <bundle.vst3>...
set -eu
list="$1"
extra="$2"
shift 2

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }

on_system_list() {
    grep -v '^#' "$list" | grep -qxF "$1" && return 0
    [ -n "$extra" ] && echo "$1" | grep -qE "$extra"
}

for bundle in "$@"; do
    product="$(basename "$bundle" .vst3)"
    folder="$bundle/Contents/x86_64-linux"
    plugin="$folder/$product.so"
    [ -f "$plugin" ] || { fail "$product: no $plugin"; continue; }

    used=""
    for file in "$folder"/*; do
        name="$(basename "$file")"
        if ! readelf -h "$file" > /dev/null 2>&1; then
            fail "$product carries $name, which is not a library"
            continue
        fi
        for library in $(needed "$file"); do
            used="$used $library"
            if [ ! -e "$folder/$library" ] && ! on_system_list "$library"; then
                fail "$product: $name needs $library, which is neither on the system list nor carried"
            fi
        done
    done

    for file in "$folder"/*; do
        name="$(basename "$file")"
        [ "$name" = "$product.so" ] && continue
        case " $used " in
            *" $name "*) ;;
            *) fail "$product carries $name, which nothing in it needs"; continue ;;
        esac
        soname="$(readelf -d "$file" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')"
        [ "$soname" = "$name" ] || fail "$product carries $name under another name than its own ($soname)"
        # The loader must take the bundle's copy, not one the machine happens to have.
        found="$(ldd "$plugin" | sed -n "s|^[[:space:]]*$name => \([^ ]*\).*|\1|p")"
        [ -n "$found" ] && [ "$(realpath "$found")" = "$(realpath "$folder/$name")" ] \
            || fail "$product: $name is loaded from ${found:-nowhere}, not from the bundle"
    done
done

[ "$failures" = 0 ] || exit 1
echo "every bundle needs only the system's libraries and those it carries, and carries no more"
