#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# program_cli.sh PROGRAM NAME VERSION console|windows [ARGUMENT...]: the command line of one
# program as a user meets it: --help and --version answered and ended with 0, a wrong option with
# its usage on standard error and 2, and for a program with windows no display, or a platform Qt
# cannot start, as one line and 1. ARGUMENTs are what the program needs to get that far.
set -uo pipefail
program=$1 name=$2 version=$3 kind=$4
shift 4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

# run WANTED_STATUS ENV... -- ARGS...: runs the program (at most 60 s) into $tmp/out and $tmp/err.
run() {
    local wanted=$1
    shift
    local env=()
    while [ "$1" != -- ]; do env+=("$1"); shift; done
    shift
    env "${env[@]}" timeout 60 "$program" "$@" >"$tmp/out" 2>"$tmp/err"
    status=$?
    if [ "$status" -ne "$wanted" ]; then
        echo "FAIL: $name $*: status $status, wanted $wanted" >&2
        sed 's/^/  stdout: /' "$tmp/out" >&2
        sed 's/^/  stderr: /' "$tmp/err" >&2
        return 1
    fi
}
check() { "$@" || { echo "FAIL: $name: $last" >&2; failures=$((failures + 1)); }; }

last="--help"
check run 0 -- --help
check grep -q "^Usage: $name \[options\]" "$tmp/out"
check test ! -s "$tmp/err"
check grep -q -- "--version" "$tmp/out"
# GNU's convention: the last line says where bugs go.
check grep -q "^Report bugs to: https://" "$tmp/out"

last="--version"
check run 0 -u DISPLAY -u WAYLAND_DISPLAY -- --version
check test "$(head -n 1 "$tmp/out")" = "$name $version"
check grep -q "MIT License" "$tmp/out"
check grep -q "^Copyright (C) [0-9]\{4\} " "$tmp/out"

last="an unknown option"
check run 2 -- --no-such-option "$@"
check test ! -s "$tmp/out"
check grep -q "^$name: Unknown option 'no-such-option'" "$tmp/err"
check grep -q "^Usage: $name" "$tmp/err"

if [ "$kind" = windows ]; then
    last="no display"
    check run 1 -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -- "$@"
    check test "$(wc -l <"$tmp/err")" -eq 1
    check grep -q "^$name: cannot open a window: no display" "$tmp/err"

    # Qt's own options reach Qt: it is Qt that finds no such platform, reported in one line.
    last="Qt's options"
    check run 1 -u QT_QPA_PLATFORM -- -style Fusion -platform no-such-platform "$@"
    check test "$(wc -l <"$tmp/err")" -eq 1
    check grep -q "^$name: cannot open a window: .*no-such-platform" "$tmp/err"
fi

[ "$failures" -eq 0 ] || exit 1
echo "PASS: the command line of $name"
