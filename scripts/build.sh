#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# build.sh DIR [--default-generator] [--target TARGET]... [cmake options...]: installs the
# packages the project needs when any is missing, configures the project into DIR and builds the
# given targets, or everything. The build type is RelWithDebInfo unless an option sets another.
# Ninja builds it, or with --default-generator CMake's default generator, as a card maker's
# build does; a DIR configured before keeps the generator it had.
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib/steps.sh"
"$root/scripts/deps.sh"
dir=$1
shift
generator=(-G Ninja)
if [ "${1:-}" = --default-generator ]; then
    generator=()
    shift
fi
[ -f "$dir/CMakeCache.txt" ] && generator=()
targets=()
while [ "${1:-}" = --target ]; do
    targets+=(--target "$2")
    shift 2
done
cmake -S "$root" -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
