#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# consumer_table.sh BUILD [LAUNCHER] [CXXFLAGS]: installs the kit from BUILD into a scratch folder
# (with the library folder BUILD was configured with: lib, or lib/x86_64-linux-gnu for the
# packages' build) and builds a card's program against that alone, once per cell of the table
# generator (Ninja, Unix Makefiles) x the card's own C++ standard or none x find_package with or
# without COMPONENTS; each program then starts, as do the installed tools. A COMPONENT the kit
# does not have fails find_package, naming it.
set -u
build=$1 launcher=${2:-} flags=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

DESTDIR=$work/root cmake --install "$build" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; echo "FAIL: cmake --install" >&2; exit 1; }
config=$(find "$work/root" -name SetupCtrlsConfig.cmake)
prefix=${config%/lib/*}
libdir=${config#"$prefix"/}
libdir=${libdir%/cmake/*}
for tool in setup-form-preview setup-form-compile setup-form-picture setup-new-card; do
    env -u LD_LIBRARY_PATH "$prefix/bin/$tool" --version >/dev/null 2>"$work/tool.err" ||
        fail "the installed $tool does not start from $prefix: $(cat "$work/tool.err")"
done

# cell GENERATOR STANDARD COMPONENTS: configures and builds the card in a folder of its own.
cell() {
    local generator=$1 standard=$2 components=$3 name
    name="$generator, ${standard:-no standard of its own}, ${components:-no components}, $libdir"
    local source=$work/card-$RANDOM
    cp -r "$here/consumer" "$source"
    sed -e "s|@standard@|$standard|" -e "s|@components@|$components|" \
        "$here/consumer/CMakeLists.txt.in" >"$source/CMakeLists.txt"
    if ! cmake -S "$source" -B "$source/build" -G "$generator" -DCMAKE_PREFIX_PATH="$prefix" \
        ${launcher:+-DCMAKE_CXX_COMPILER_LAUNCHER="$launcher"} \
        ${flags:+-DCMAKE_CXX_FLAGS="$flags"} >"$source/configure.log" 2>&1; then
        fail "$name: configure"
        sed 's/^/  /' "$source/configure.log" | tail -n 20 >&2
    elif ! cmake --build "$source/build" >"$source/build.log" 2>&1; then
        fail "$name: build"
        grep -m 5 'error' "$source/build.log" | sed 's/^/  /' >&2
    elif ! env -u LD_LIBRARY_PATH "$source/build/table-card" --version >/dev/null 2>&1; then
        fail "$name: the card's program does not start"
    fi
    rm -rf "$source"
}

cells=0
for generator in Ninja "Unix Makefiles"; do
    for standard in "set(CMAKE_CXX_STANDARD 20)" ""; do
        for components in "" "COMPONENTS SetupCtrls Platform Driver setup-form-compile"; do
            cell "$generator" "$standard" "$components"
            cells=$((cells + 1))
        done
    done
done

# No build needed: find_package already refuses.
source=$work/card-missing
cp -r "$here/consumer" "$source"
sed -e 's|@standard@||' -e 's|@components@|COMPONENTS SetupCtrls NoSuchPart|' \
    "$here/consumer/CMakeLists.txt.in" >"$source/CMakeLists.txt"
if cmake -S "$source" -B "$source/build" -DCMAKE_PREFIX_PATH="$prefix" >"$source/log" 2>&1; then
    fail "find_package found a component NoSuchPart"
elif ! grep -q "SetupCtrls has no component NoSuchPart" "$source/log"; then
    fail "find_package did not name the missing component"
    sed 's/^/  /' "$source/log" | tail -n 10 >&2
fi

[ "$failures" -eq 0 ] || exit 1
echo "PASS: a card's program builds and starts in all $cells cells of the table, with $libdir"
