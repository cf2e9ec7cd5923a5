# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced first by the project's commands, so that none ends without saying why: a command that
# fails ends the script with a line naming the script, its line, the command and its status, and
# `step` runs a named stage with its output kept in a log. Sets -Eeuo pipefail, and has a failure
# inside $(...) end the script too; a script that sources this never turns -e off.
set -Eeuo pipefail
shopt -s inherit_errexit

# Where `step` keeps its logs; a command sets it before its first step.
STEP_LOGS=${STEP_LOGS:-${TMPDIR:-/tmp}}

# The script ends right after this; its EXIT trap's own status is not reported again.
steps_failed() {
    local status=$1 line=$2 command=$3
    trap - ERR
    echo "$(basename "$0"): line $line: '$command' ended with status $status" >&2
}
trap 'steps_failed $? "$LINENO" "$BASH_COMMAND"' ERR

# die MESSAGE: ends the script with the message on standard error.
die() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# step NAME COMMAND...: runs one stage, its output shown and kept in STEP_LOGS/NAME.log, and ends
# the script naming the stage, the command, its status and the log when it fails. The last lines
# of the log are repeated, since a long build's error can lie far above its end.
step() {
    local name=$1 log status started=$SECONDS
    shift
    mkdir -p "$STEP_LOGS"
    log="$STEP_LOGS/$name.log"
    echo "== $name: $*"
    # The status leaves the pipeline through a file: the pipeline's own is tee's.
    {
        if "$@"; then status=0; else status=$?; fi
        echo "$status" >"$log.status"
    } 2>&1 | tee "$log"
    status=$(cat "$log.status")
    rm -f "$log.status"
    if [ "$status" -ne 0 ]; then
        {
            echo "FAILED: the step '$name' ($*) ended with status $status after $((SECONDS - started)) s; its log: $log"
            echo "The end of its log:"
            tail -n 25 "$log" | sed 's/^/  | /'
        } >&2
        trap - ERR
        exit "$status"
    fi
    echo "== $name: done in $((SECONDS - started)) s"
}

# step_begin NAME COMMAND...: starts a stage beside the ones that follow, at a lower priority, so
# that it takes what CPU they leave; its output goes to STEP_LOGS/NAME.log alone. step_end NAME
# waits for it and reports it as step does. Stages still running when the script ends are stopped.
declare -gA STEP_PIDS
step_begin() {
    local name=$1
    shift
    mkdir -p "$STEP_LOGS"
    echo "== $name, beside what follows: $*; its log: $STEP_LOGS/$name.log"
    # A session of its own, so that the whole stage can be stopped at once. Linux schedules each
    # session as a group, between which nice does nothing: the group itself is given the lower
    # priority. The stage notes how long it took, since it is waited for later.
    nice -n 10 setsid bash -c 'echo 10 >/proc/self/autogroup 2>/dev/null
        "$@"; status=$?; echo "$SECONDS" >"$0.took"; exit "$status"' \
        "$STEP_LOGS/$name" "$@" >"$STEP_LOGS/$name.log" 2>&1 &
    STEP_PIDS[$name]=$!
    trap steps_stop_background EXIT
}

steps_stop_background() {
    local status=$? pid
    for pid in "${STEP_PIDS[@]}"; do
        kill -- "-$pid" 2>/dev/null || true
    done
    return "$status"
}

# step_end NAME [SKIP_STATUS]: waits for the stage step_begin started; a stage that ends with
# SKIP_STATUS is reported as skipped, with its last line.
step_end() {
    local name=$1 skip=${2:-} log="$STEP_LOGS/$1.log" status=0 took
    wait "${STEP_PIDS[$name]}" || status=$?
    unset "STEP_PIDS[$name]"
    took=$(cat "$STEP_LOGS/$name.took" 2>/dev/null || echo '?')
    rm -f "$STEP_LOGS/$name.took"
    if [ -n "$skip" ] && [ "$status" -eq "$skip" ]; then
        echo "== $name: skipped after $took s: $(tail -n 1 "$log")"
    elif [ "$status" -ne 0 ]; then
        {
            echo "FAILED: the step '$name' ended with status $status after $took s; its log: $log"
            echo "The end of its log:"
            tail -n 40 "$log" | sed 's/^/  | /'
        } >&2
        trap - ERR
        exit "$status"
    else
        echo "== $name: done in $took s (its log: $log)"
        tail -n 3 "$log" | sed 's/^/  | /'
    fi
}
