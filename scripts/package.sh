#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# package.sh [DIR [cmake options...]]: builds the Debian packages of debian/ (setup-utility,
# libsetupctrls2, libsetupctrls-dev, setupctrls-dev-tools and their debugging symbols) with
# dpkg-buildpackage, in the build folder DIR (build-deb/ unless given, inside the project so that
# the debugging information names no folder of this machine) and puts them there; prints their
# paths. The tests are built, and run, unless DEB_BUILD_OPTIONS says nocheck; the cmake options
# follow the package's own (-DSETUP_BUILD_BENCH=ON builds the benchmarks too). A DIR built before
# is built again incrementally, with the generator it was configured with.
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib/steps.sh"
# Standard output carries the list of packages alone: the build's progress goes to its log.
"$root/scripts/deps.sh"
# Absolute, so that apt takes the packages' names for files.
dir=$(realpath -m "${1:-$root/build-deb}")
shift $(($# > 0))
cd "$root"

buildsystem=cmake
if grep -qs '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$dir/CMakeCache.txt"; then
    buildsystem=cmake+ninja
fi
mkdir -p "$dir"
rm -f "$dir"/*.deb "$dir"/*.changes "$dir"/*.buildinfo
# dh_clean alone, not the rules' clean: the staging of a run before goes, the build folder stays.
dh_clean
export SETUP_BUILD_DIR SETUP_DEB_DESTDIR=$dir SETUP_DH_BUILDSYSTEM=$buildsystem
export SETUP_CMAKE_OPTIONS="$*"
SETUP_BUILD_DIR=$(realpath -m --relative-to="$root" "$dir")
if [[ " ${DEB_BUILD_OPTIONS:-} " != *" parallel="* ]]; then
    export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$(nproc)"
fi
if ! dpkg-buildpackage --build=binary --no-pre-clean --no-sign \
    "--changes-file=$dir/setup-utility.changes" "--buildinfo-file=$dir/setup-utility.buildinfo" \
    "--changes-option=-u$dir" "--buildinfo-option=-u$dir" >"$dir/package.log" 2>&1; then
    # When tests failed, what each failed test said and the tests' report; else the end of the log.
    if grep -q '^[0-9]*% tests passed' "$dir/package.log"; then
        awk '/Test +#[0-9]+: .*\*\*\*/ { failed = 1 } /Start +[0-9]+: / { failed = 0 }
             failed' "$dir/package.log" >&2
        sed -n '/^[0-9]*% tests passed/,$p' "$dir/package.log" >&2
    else
        tail -n 60 "$dir/package.log" >&2
    fi
    die "dpkg-buildpackage failed; the whole log is $dir/package.log"
fi
ls "$dir"/*.deb
