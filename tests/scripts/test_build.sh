#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What scripts/build.sh asks CMake for, with cmake and deps.sh stubbed: a new folder gets Ninja (or
# the default generator) and the RelWithDebInfo build type unless an option names another; a
# folder configured before keeps its generator and its build type, so that a command building
# one target in the test command's folder does not rebuild all of it.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
mkdir -p "$tmp/project/scripts" "$tmp/stubs"
cp -r "$root/scripts/build.sh" "$root/scripts/lib" "$tmp/project/scripts/"
printf '#!/bin/sh\nexit 0\n' >"$tmp/project/scripts/deps.sh"
printf '#!/bin/sh\necho "cmake $*" >>"$CALLS"\n' >"$tmp/stubs/cmake"
chmod +x "$tmp/project/scripts/deps.sh" "$tmp/stubs/cmake"

# check NAME CONFIGURED EXPECTED ARGUMENTS...: build.sh DIR ARGUMENTS in a folder configured
# before (yes) or new (no); EXPECTED is the configure call, with DIR for the folder.
check() {
    local name=$1 configured=$2 expected=$3 dir="$tmp/$1"
    shift 3
    mkdir -p "$dir"
    [ "$configured" = yes ] && touch "$dir/CMakeCache.txt"
    : >"$tmp/calls"
    PATH="$tmp/stubs:$PATH" CALLS="$tmp/calls" "$tmp/project/scripts/build.sh" "$dir" "$@" >/dev/null 2>&1 ||
        { echo "FAIL: $name: build.sh failed" >&2; failures=$((failures + 1)); return; }
    expected="cmake -S $tmp/project -B $dir ${expected//DIR/$dir}"
    local got
    got=$(head -n 1 "$tmp/calls")
    if [ "$got" = "${expected% }" ]; then
        echo "ok: $name"
    else
        echo "FAIL: $name: configured with '$got', not '${expected% }'" >&2
        failures=$((failures + 1))
    fi
}

check new-ninja no '-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSETUP_BUILD_TESTS=ON' -DSETUP_BUILD_TESTS=ON
check new-default no '-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_BUILD_TYPE=Release' --default-generator -DCMAKE_BUILD_TYPE=Release
check new-targets no '-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo' --target setup-demo --target simdriver
check configured yes '-DSETUP_BUILD_BENCH=ON' --target bench-rings -DSETUP_BUILD_BENCH=ON
check configured-default yes '' --default-generator

[ "$failures" -eq 0 ] || { echo "FAIL: $failures case(s) of build.sh" >&2; exit 1; }
echo "PASS: build"
