#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# kit_form_check.sh BUILD EXAMPLE: a card maker's misspelling in a form fails the build of the
# example project EXAMPLE, built against the kit installed from BUILD with CMake's default
# generator, naming the form's file and line: a misspelled property, and a misspelled event
# handler with the one meant, which the class has. The unchanged form builds (kit_example).
set -u
build=$1
example=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "cmake --install"; }

# misspelt CASE LINE_PATTERN RIGHT WRONG MESSAGE: a copy of the example with RIGHT turned into
# WRONG on the first line matching LINE_PATTERN fails its build with "FORM:LINE: error: MESSAGE".
misspelt() {
    local card=$work/$1 form line
    cp -r "$example" "$card"
    form=$card/resources/AnalogForm.form
    line=$(grep -n "$2" "$form" | head -n 1 | cut -d: -f1)
    [ -n "$line" ] || fail "the example's form has no $3 to misspell"
    sed -i "${line}s/$3/$4/" "$form"
    env -u CMAKE_GENERATOR cmake -S "$card" -B "$card/build" -DCMAKE_PREFIX_PATH="$prefix" \
        >"$card/configure.log" 2>&1 || { cat "$card/configure.log" >&2; fail "$1: configure"; }
    if cmake --build "$card/build" >"$card/build.log" 2>&1; then
        fail "the misspelled $1 built"
    fi
    grep -qF "$form:$line: error: $5" "$card/build.log" ||
        { cat "$card/build.log" >&2; fail "the build did not name the $1's file and line"; }
}

misspelt property "^    Stretch = True" Stretch Strech "unknown property 'Strech' of class TBoardImage"
misspelt handler "OnClick = Exit1Click$" Exit1Click Exit1Clik \
    "unknown event handler 'Exit1Clik' (did you mean 'Exit1Click'?)"
echo PASS
