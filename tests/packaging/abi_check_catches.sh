#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# abi_check_catches.sh HEADERS RECORDED kept:LIBRARY... broken:LIBRARY...: the ABI check, given
# the ABI of RECORDED as its baseline, passes each kept LIBRARY (the same, or with a function
# added) and fails each broken one (a data member or a virtual function added, a function removed).
set -uo pipefail
headers=$1 recorded=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../packaging/abi.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
abi_dump "$headers" "$recorded" >"$work/$(abi_soname "$recorded").abi"
failures=0
for case in "$@"; do
    expected=${case%%:*} library=${case#*:}
    bash "$here/abi_check.sh" "$work" "$headers" "$library" >"$work/out" 2>&1
    status=$?
    variant=$(basename "$(dirname "$library")")
    if [ "$expected" = kept ] && [ "$status" -ne 0 ]; then
        echo "FAIL: the check refuses $variant, which keeps the ABI:" >&2
        sed 's/^/  /' "$work/out" >&2
        failures=$((failures + 1))
    elif [ "$expected" = broken ] && { [ "$status" -eq 0 ] || grep -q 'could not compare' "$work/out"; }; then
        echo "FAIL: the check lets $variant through, which breaks the ABI" >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] || exit 1
echo "PASS: the ABI check tells the $# variants apart"
