#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up time and peak memory of the main window against the bare-Qt baselines (bare, with a
# menu bar, and the floor of what the window must show), side by side in one run under Xvfb and
# openbox. Usage: bench/run.sh [BUILD_DIR] (default: build). Installs what it needs when missing,
# and builds the programs it measures in BUILD_DIR, configuring it first when it is new and
# turning the benchmarks on where it was configured without them.
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib/steps.sh"
build=${1:-$root/build}
"$root/scripts/deps.sh"
targets=(bench-baseline bench-baseline-menu bench-baseline-floor bench-mainform bench-mainform-nostartup
         bench-rings bench-address bench-formembed)
build_targets=()
for target in "${targets[@]}"; do build_targets+=(--target "$target"); done
"$root/scripts/build.sh" "$build" "${build_targets[@]}" -DSETUP_BUILD_BENCH=ON >&2
base="$build/bench/bench-baseline"
menu="$build/bench/bench-baseline-menu"
floor="$build/bench/bench-baseline-floor"
ours="$build/bench/bench-mainform"
runs=${RUNS:-20}

. "$root/scripts/lib/xsession.sh"
trap xs_cleanup EXIT
xs_start || fail "no X session"

rounds=${ROUNDS:-5}
echo "== cold start to first complete paint (hyperfine, $runs runs each, in $rounds rounds)"
# The programs take turns round by round, so that a change in the machine's load falls on all of
# them rather than on whichever hyperfine happened to be running.
per_round=$(( (runs + rounds - 1) / rounds ))
for round in $(seq "$rounds"); do
    hyperfine --warmup 1 --runs "$per_round" --export-json "$XS_TMP/time-$round.json" \
        -n baseline "$base" -n baseline-menu "$menu" -n baseline-floor "$floor" -n mainform "$ours" \
        >/dev/null
done
jq -s '[.[].results[]] | group_by(.command) | map({
        command: .[0].command,
        times: (map(.times) | add),
        cpu: ((map(.user + .system) | add) / length) })
    | map(. + {mean: ((.times | add) / (.times | length)),
               median: (.times | sort | .[(length - 1) / 2 | floor])})
    | map(.mean as $m | . + {stddev: ((.times | map(pow(. - $m; 2)) | add) / ((.times | length) - 1) | sqrt)})' \
    "$XS_TMP"/time-*.json >"$XS_TMP/time.json"
# CPU time (user and system) is what the program itself spends; the wall time also holds the X
# server's and the window manager's work, which every program waits for alike.
echo "| program | wall, mean ± σ (ms) | wall, median (ms) | CPU (ms) | mainform / program, wall | mainform / program, CPU |"
echo "|:---|---:|---:|---:|---:|---:|"
jq -r '(.[] | select(.command == "mainform")) as $o
    | [ "baseline", "baseline-menu", "baseline-floor", "mainform" ] as $order
    | sort_by(.command as $c | $order | index($c)) | .[]
    | "| \(.command) | \(.mean * 10000 | round / 10) ± \(.stddev * 10000 | round / 10) | \(.median * 10000 | round / 10) | \(.cpu * 10000 | round / 10) | \($o.mean / .mean * 100 | round / 100)x | \($o.cpu / .cpu * 100 | round / 100)x |"' \
    "$XS_TMP/time.json"

echo
echo "== peak resident memory, median of $runs runs taking turns (/usr/bin/time)"
for i in $(seq "$runs"); do
    for program in "$base" "$menu" "$floor" "$ours"; do
        echo "$program $(/usr/bin/time -f '%M' "$program" 2>&1 >/dev/null | tail -n 1)"
    done
done >"$XS_TMP/peaks"
peak() {
    awk -v p="$1" '$1 == p { print $2 }' "$XS_TMP/peaks" | sort -n |
        awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
b=$(peak "$base")
m=$(peak "$menu")
f=$(peak "$floor")
o=$(peak "$ours")
printf '| program | peak RSS (KiB) | mainform / program |\n|:---|---:|---:|\n'
for row in "baseline $b" "baseline-menu $m" "baseline-floor $f" "mainform $o"; do
    set -- $row
    awk -v n="$1" -v v="$2" -v o="$o" 'BEGIN { printf "| %s | %d | %.3fx |\n", n, v, o / v }'
done

# Instructions to the first complete paint do not depend on the machine's load. Callgrind is about
# 50 times slower, so the help window's timer fires before the first paint, which it never does in
# a real start: its tick is left out (the toggle turns collecting off at the start unless told
# otherwise after it).
nostartup="$build/bench/bench-mainform-nostartup"
if command -v valgrind >/dev/null && [ "${CALLGRIND:-1}" != 0 ]; then
    echo
    echo "== instructions to the first complete paint (callgrind, one start each)"
    instructions() {
        valgrind --tool=callgrind --callgrind-out-file="$XS_TMP/callgrind.out" \
            --toggle-collect='TSetupSupporter::TimerTick*' --collect-atstart=yes "$1" >/dev/null 2>&1
        awk '/^summary:/ { print $2; exit }' "$XS_TMP/callgrind.out"
    }
    i_bare=$(instructions "$base")
    i_floor=$(instructions "$floor")
    i_ours=$(instructions "$ours")
    printf '| program | instructions (millions) | mainform / program |\n|:---|---:|---:|\n'
    for row in "baseline $i_bare" "baseline-floor $i_floor" "mainform $i_ours"; do
        set -- $row
        awk -v n="$1" -v v="$2" -v o="$i_ours" 'BEGIN { printf "| %s | %.1f | %.3fx |\n", n, v / 1e6, o / v }'
    done
    if [ -x "$nostartup" ]; then
        awk -v v="$(instructions "$nostartup")" -v f="$i_floor" \
            'BEGIN { printf "| mainform without Startup | %.1f | (%.3fx the floor) |\n", v / 1e6, v / f }'
    fi
fi

rings="$build/bench/bench-rings"
address="$build/bench/bench-address"
formembed="$build/bench/bench-formembed"
if [ -x "$rings" ] && [ -x "$address" ] && [ -x "$formembed" ]; then
    echo
    echo "== markers, address entry, photographs stored (Google Benchmark, medians of 20 repetitions)"
    gb() {
        "$1" --benchmark_repetitions=20 --benchmark_min_time=0.2 \
            --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
            --benchmark_format=csv 2>/dev/null | awk -F, '$1 ~ /_median"?$/ {
                gsub(/"/, "", $1); sub(/_median$/, "", $1); printf "%s %.2f\n", $1, $4 / 1000 }'
    }
    results=$( { gb "$rings"; gb "$address"; gb "$formembed"; } )
    printf '| benchmark | CPU time (µs) |\n|:---|---:|\n'
    awk '{ printf "| %s | %.2f |\n", $1, $2 }' <<<"$results"
    awk '/BM_RepaintLitMarker/ { lit = $2 } /BM_RepaintBareDrawImage/ { bare = $2 }
        END { printf "\nlit marker / bare drawImage: %.2fx\n", lit / bare }' <<<"$results"
fi
