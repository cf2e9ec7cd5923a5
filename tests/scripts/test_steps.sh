#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# How the commands end, through scripts/lib/steps.sh: a step shows its output and keeps it in its
# log; a failing step, a failing command outside a step or inside $(...), and a failing stage
# begun beside the others each end the script with their status and a message naming them; a
# stage that ends with its skip status is reported as skipped.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

# check NAME STATUS STDOUT STDERR SCRIPT: runs SCRIPT after sourcing steps.sh, with its logs in
# $tmp/NAME; its status must be STATUS, and its standard output and error must hold the texts
# STDOUT and STDERR (each may be empty).
check() {
    local name=$1 status=$2 out=$3 err=$4 script=$5 got=0 problem=()
    mkdir -p "$tmp/$name"
    printf '. %q\nSTEP_LOGS=%q\n%s\n' "$root/scripts/lib/steps.sh" "$tmp/$name/logs" "$script" >"$tmp/$name/run.sh"
    bash "$tmp/$name/run.sh" >"$tmp/$name/out" 2>"$tmp/$name/err" || got=$?
    [ "$got" -eq "$status" ] || problem+=("status $got, not $status")
    [ -z "$out" ] || grep -qF -- "$out" "$tmp/$name/out" || problem+=("standard output lacks '$out'")
    [ -z "$err" ] || grep -qF -- "$err" "$tmp/$name/err" || problem+=("standard error lacks '$err'")
    if [ "${#problem[@]}" -gt 0 ]; then
        echo "FAIL: $name: ${problem[*]}; out: $(cat "$tmp/$name/out"); err: $(cat "$tmp/$name/err")" >&2
        failures=$((failures + 1))
    else
        echo "ok: $name"
    fi
}

check passing-step 0 'the output' '' 'step build echo "the output"
grep -q "the output" "$STEP_LOGS/build.log" || exit 9
echo after'
check failing-step 3 'before the failure' "FAILED: the step 'build' (sh -c echo before the failure; exit 3) ended with status 3" \
    'step build sh -c "echo before the failure; exit 3"
echo "not reached"'
check failing-step-log 3 '' "its log: $tmp/failing-step-log/logs/build.log" 'step build sh -c "exit 3"'
check failing-command 1 '' "run.sh: line 4: 'false' ended with status 1" 'true
false
echo "not reached"'
check failing-substitution 1 '' "'false' ended with status 1" 'f() { false; echo "not reached"; }
value=$(f)
echo "not reached: $value"'
check failing-stage 4 '' "FAILED: the step 'asan' ended with status 4" 'step_begin asan sh -c "echo in the stage; exit 4"
echo "meanwhile"
step_end asan
echo "not reached"'
check skipped-stage 0 '== root: skipped' '' 'step_begin root sh -c "echo no root here; exit 77"
step_end root 77'
check stage-log 0 'in the stage' '' 'step_begin asan sh -c "echo in the stage"
step_end asan'

[ "$failures" -eq 0 ] || { echo "FAIL: $failures case(s) of steps.sh" >&2; exit 1; }
echo "PASS: steps"
