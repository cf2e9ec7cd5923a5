#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# kit_handler_check.sh BUILD EXAMPLE: a card maker's misspelled event handler fails the build of
# the example project EXAMPLE, built against the kit installed from BUILD with CMake's default
# generator, naming the form's file and line and the handler meant, which the class has.
set -u
build=$1
example=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "cmake --install"; }
cp -r "$example" "$work/card"
form=$work/card/resources/AnalogForm.form
line=$(grep -n "OnClick = Exit1Click$" "$form" | head -n 1 | cut -d: -f1)
[ -n "$line" ] || fail "the example's form has no Exit1Click to misspell"
sed -i "${line}s/Exit1Click/Exit1Clik/" "$form"

env -u CMAKE_GENERATOR cmake -S "$work/card" -B "$work/build" -DCMAKE_PREFIX_PATH="$prefix" \
    >"$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; fail "configure"; }
if cmake --build "$work/build" >"$work/build.log" 2>&1; then
    fail "the misspelled handler built"
fi
grep -qF "$form:$line: error: unknown event handler 'Exit1Clik' (did you mean 'Exit1Click'?)" \
    "$work/build.log" || { cat "$work/build.log" >&2; fail "the build did not name the handler"; }
echo PASS
