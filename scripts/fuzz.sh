#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# fuzz.sh [SECONDS]: builds the fuzz targets with clang and libFuzzer and runs each for SECONDS
# (default 600). Inputs that reach new code are merged into tests/fuzz/corpus/<target>/, which the
# ordinary test run replays; a crash leaves its input in build-fuzz/ and ends with an error.
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib/steps.sh"
seconds=${1:-600}
"$root/scripts/deps.sh"
targets=(formreader jpeg rtf address)
# Only the fuzz targets and what they link: everything is built with the fuzzer's instrumentation.
build_targets=()
for target in "${targets[@]}"; do build_targets+=(--target "fuzz_$target"); done
mkdir -p "$root/build-fuzz"
log="$root/build-fuzz/build.log"
CC=clang CXX=clang++ "$root/scripts/build.sh" "$root/build-fuzz" "${build_targets[@]}" \
    -DSETUP_FUZZ=ON -DSETUP_BUILD_BENCH=OFF --fresh >"$log" 2>&1 ||
    { tail -n 25 "$log" >&2; die "the fuzz targets did not build; its log: $log"; }
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"

for target in "${targets[@]}"; do
    fuzzer="$root/build-fuzz/tests/fuzz/fuzz_$target"
    corpus="$root/tests/fuzz/corpus/$target"
    found="$root/build-fuzz/found-$target"
    mkdir -p "$found"
    log="$root/build-fuzz/fuzz_$target.log"
    echo "== fuzz_$target for $seconds s"
    status=0
    (cd "$root/build-fuzz" && "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -max_len=8192 -print_final_stats=1 "$found" "$corpus") >"$log" 2>&1 || status=$?
    grep -E '^(Done|stat::|==)' "$log" || true
    [ "$status" -eq 0 ] ||
        die "fuzz_$target ended with status $status: its input is in build-fuzz/ (crash-*, timeout-*, oom-*); its log: $log"
    "$fuzzer" -merge=1 "$corpus" "$found" >/dev/null 2>&1
done
