#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# manpages.sh DIR PROGRAM:KIND...: each program's manual page in DIR formats without a warning from
# man or mandoc and has a NAME line with its description and the sections a user looks for; a
# program with windows (KIND windows) has Qt's options and the display variables on its page, a
# console tool (console) neither.
set -uo pipefail
dir=$1
shift
failures=0
for argument in "$@"; do
    program=${argument%:*} kind=${argument#*:}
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
    # help2man dates a page "January 2027", which groff takes and mandoc reads verbatim.
    warnings=$(mandoc -T lint -W warning "$page" 2>&1 | grep -v 'cannot parse date')
    if [ -n "$warnings" ]; then
        echo "FAIL: $program.1: $warnings" >&2
        failures=$((failures + 1))
    fi
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null)
    page_fail() {
        echo "FAIL: $program.1 $*" >&2
        failures=$((failures + 1))
    }
    # Each text read whole before it is searched: under pipefail, grep -q ending a pipe early fails
    # it.
    exit_status=$(sed -n '/^EXIT STATUS/,/^[A-Z]/p' <<<"$text")
    grep -q "Qt's own" <<<"$exit_status" &&
        page_fail "has Qt's options in its EXIT STATUS"
    qt_options=$(sed -n '/^OPTIONS/,/^[A-Z]/p' <<<"$text" | grep -c "Qt's own")
    environment=$(grep -c '^ENVIRONMENT' <<<"$text")
    if [ "$kind" = windows ]; then
        [ "$qt_options" -eq 1 ] || page_fail "does not say under OPTIONS that Qt's options are taken"
        [ "$environment" -eq 1 ] || page_fail "has no ENVIRONMENT"
    else
        [ "$qt_options" -eq 0 ] || page_fail "offers Qt's options, which a console tool does not take"
        [ "$environment" -eq 0 ] || page_fail "describes display variables a console tool never reads"
    fi
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS 'EXIT STATUS' 'SEE ALSO'; do
        grep -q "^$section" <<<"$text" || {
            echo "FAIL: $program.1 has no $section" >&2
            failures=$((failures + 1))
        }
    done
    whatis=$(lexgrog "$page")
    grep -q "\"$program - [a-z]" <<<"$whatis" || {
        echo "FAIL: $program.1 has no description in its NAME line" >&2
        failures=$((failures + 1))
    }
done
[ "$failures" -eq 0 ] || exit 1
echo "PASS: manual pages of ${*%%:*}"
