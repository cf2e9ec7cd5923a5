#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# build.sh DIR [--default-generator] [--target TARGET]... [cmake options...]: installs the
# packages the build needs when any is missing, configures the project into DIR and builds the
# given targets, or everything. The build type is RelWithDebInfo unless an option sets another.
# Ninja builds it, or with --default-generator CMake's default generator, as a card maker's
# build does; a DIR configured before keeps the generator and the build type it had.
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib/steps.sh"
"$root/scripts/deps.sh" --build
dir=$1
shift
new_build=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = --default-generator ]; then
    new_build=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
    shift
fi
[ -f "$dir/CMakeCache.txt" ] && new_build=()
targets=()
while [ "${1:-}" = --target ]; do
    targets+=(--target "$2")
    shift 2
done
cmake -S "$root" -B "$dir" "${new_build[@]}" "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
