#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# abi_check.sh BASELINE HEADERS LIBRARY...: each LIBRARY keeps the ABI recorded for its SONAME in
# BASELINE (packaging/abi/), as its public headers in HEADERS declare it. Added functions and types
# keep it; a removed or changed one, a class that changes size, layout or virtual functions, does
# not: that needs a new SONAME, and a new baseline for it (packaging/abi-baseline.sh).
set -uo pipefail
baseline=$1 headers=$2
shift 2
. "$(dirname "$0")/../../packaging/abi.sh"
failures=0
for library in "$@"; do
    soname=$(abi_soname "$library")
    recorded=$baseline/$soname.abi
    if [ ! -f "$recorded" ]; then
        echo "FAIL: no ABI is recorded for $soname; a new SONAME records its own with" \
            "packaging/abi-baseline.sh BUILD" >&2
        failures=$((failures + 1))
        continue
    fi
    current=$(mktemp)
    abi_dump "$headers" "$library" >"$current"
    abidiff --no-added-syms --no-show-locs "$recorded" "$current" >"$current.report" 2>&1
    status=$?
    if [ "$status" -ne 0 ]; then
        if [ $((status & 3)) -ne 0 ]; then
            echo "FAIL: abidiff could not compare $soname (status $status):" >&2
        else
            echo "FAIL: $soname changed its ABI: an incompatible change needs a new SONAME" \
                "(SOVERSION) and then a new baseline (packaging/abi-baseline.sh BUILD):" >&2
        fi
        sed 's/^/  /' "$current.report" >&2
        failures=$((failures + 1))
    fi
    rm -f "$current" "$current.report"
done
[ "$failures" -eq 0 ] || exit 1
echo "PASS: the ABI of their SONAME kept by ${*##*/}"
