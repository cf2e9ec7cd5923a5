#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The run command without a display: status 0 and the screenshot's path once the window shows the
# photograph; an error when the build fails or the program ends before its window shows. It runs
# from scratch copies of the project's scripts whose build step, which installs the packages too,
# is stubbed, so that the test builds nothing.
set -u
program=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
unset DISPLAY

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# project NAME BUILD_STATUS PROGRAM: a copy of the scripts in $tmp/NAME whose build step ends with
# BUILD_STATUS and whose built program is PROGRAM.
project() {
    mkdir -p "$tmp/$1/scripts" "$tmp/$1/build-run/app"
    cp -r "$root/scripts/run.sh" "$root/scripts/lib" "$tmp/$1/scripts/"
    printf '#!/bin/sh\nexit %s\n' "$2" >"$tmp/$1/scripts/build.sh"
    chmod +x "$tmp/$1/scripts/build.sh"
    ln -s "$3" "$tmp/$1/build-run/app/setup-utility"
}

project works 0 "$program"
out=$(SCREENSHOT="$tmp/shot.png" "$tmp/works/scripts/run.sh" 2>&1)
status=$?
[ "$status" -eq 0 ] || fail "exit status $status after showing the window: $out"
[ "$out" = "Screenshot: $tmp/shot.png" ] || fail "printed '$out'"
identify "$tmp/shot.png" >/dev/null 2>&1 || fail "no screenshot in $tmp/shot.png"

project unbuilt 2 "$program"
out=$("$tmp/unbuilt/scripts/run.sh" 2>&1) && fail "exit status 0 although the build failed: $out"

printf '#!/bin/sh\necho "cannot open display" >&2\nexit 1\n' >"$tmp/failing-program"
chmod +x "$tmp/failing-program"
project broken 0 "$tmp/failing-program"
out=$("$tmp/broken/scripts/run.sh" 2>&1) && fail "exit status 0 although the program failed: $out"
[[ $out == *"cannot open display"* ]] || fail "the program's own message is missing: $out"
echo "PASS: e2e_run"
