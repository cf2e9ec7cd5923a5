#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# manpages.sh DIR PROGRAM...: each program's manual page in DIR formats without a warning from
# man and has a NAME line with its description and the sections a user looks for.
set -uo pipefail
dir=$1
shift
failures=0
for program in "$@"; do
    page="$dir/$program.1"
    if [ ! -s "$page" ]; then
        echo "FAIL: no manual page $page" >&2
        failures=$((failures + 1))
        continue
    fi
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    if [ -n "$warnings" ]; then
        echo "FAIL: $program.1: $warnings" >&2
        failures=$((failures + 1))
    fi
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null)
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS 'EXIT STATUS' 'SEE ALSO'; do
        grep -q "^$section" <<<"$text" || {
            echo "FAIL: $program.1 has no $section" >&2
            failures=$((failures + 1))
        }
    done
    lexgrog "$page" | grep -q "\"$program - [a-z]" || {
        echo "FAIL: $program.1 has no description in its NAME line" >&2
        failures=$((failures + 1))
    }
done
[ "$failures" -eq 0 ] || exit 1
echo "PASS: manual pages of $*"
