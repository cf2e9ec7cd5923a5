#!/usr/bin/env bash
# build.sh DIR [--target TARGET]... [cmake options...]: installs the packages the project needs
# when any is missing, configures the project into DIR and builds the given targets, or
# everything. The build type is RelWithDebInfo unless an option sets another.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
dir=$1
shift
targets=()
while [ "${1:-}" = --target ]; do
    targets+=(--target "$2")
    shift 2
done
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
