#!/usr/bin/env bash
# Start-up time and peak memory of the main window against the bare-Qt baselines (bare, with a
# menu bar, and the floor of what the window must show), side by side in one run under Xvfb and
# openbox. Usage: bench/run.sh [BUILD_DIR] (default: build).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
base="$build/bench/bench-baseline"
menu="$build/bench/bench-baseline-menu"
floor="$build/bench/bench-baseline-floor"
ours="$build/bench/bench-mainform"
[ -x "$base" ] && [ -x "$menu" ] && [ -x "$floor" ] && [ -x "$ours" ] || { echo "build the project into $build first" >&2; exit 1; }
runs=${RUNS:-20}

. "$root/scripts/lib/xsession.sh"
trap xs_cleanup EXIT
xs_start

echo "== cold start to first complete paint (hyperfine, $runs runs each)"
hyperfine --warmup 3 --runs "$runs" --export-markdown "$XS_TMP/time.md" \
    -n baseline "$base" -n baseline-menu "$menu" -n baseline-floor "$floor" -n mainform "$ours" \
    >/dev/null
cat "$XS_TMP/time.md"

peak() {
    local i
    for i in $(seq "$runs"); do
        /usr/bin/time -f '%M' "$1" 2>&1 >/dev/null | tail -n 1
    done | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
echo
echo "== peak resident memory, median of $runs runs (/usr/bin/time)"
b=$(peak "$base")
m=$(peak "$menu")
f=$(peak "$floor")
o=$(peak "$ours")
printf '| program | peak RSS (KiB) | mainform / program |\n|:---|---:|---:|\n'
for row in "baseline $b" "baseline-menu $m" "baseline-floor $f" "mainform $o"; do
    set -- $row
    awk -v n="$1" -v v="$2" -v o="$o" 'BEGIN { printf "| %s | %d | %.2fx |\n", n, v, o / v }'
done

rings="$build/bench/bench-rings"
address="$build/bench/bench-address"
if [ -x "$rings" ] && [ -x "$address" ]; then
    echo
    echo "== markers and address entry (Google Benchmark, offscreen, medians of 20 repetitions)"
    gb() {
        "$1" --benchmark_repetitions=20 --benchmark_min_time=0.2 \
            --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
            --benchmark_format=csv 2>/dev/null | awk -F, '$1 ~ /_median"?$/ {
                gsub(/"/, "", $1); sub(/_median$/, "", $1); printf "%s %.2f\n", $1, $4 / 1000 }'
    }
    results=$( { gb "$rings"; gb "$address"; } )
    printf '| benchmark | CPU time (µs) |\n|:---|---:|\n'
    awk '{ printf "| %s | %.2f |\n", $1, $2 }' <<<"$results"
    awk '/BM_RepaintLitMarker/ { lit = $2 } /BM_RepaintBareDrawImage/ { bare = $2 }
        END { printf "\nlit marker / bare drawImage: %.2fx\n", lit / bare }' <<<"$results"
fi
