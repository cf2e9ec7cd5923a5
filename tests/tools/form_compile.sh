#!/usr/bin/env bash
# form_compile.sh COMPILER: a faulty description fails with its file and line and leaves no
# output behind; a sound one compiles.
set -u
compiler=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

printf "object F: TForm\n  Caption = 'a'\n  Width 10\nend\n" >"$work/faulty.form"
message=$("$compiler" "$work/faulty.form" "$work/faulty.out" 2>&1)
status=$?
[ "$status" = 1 ] || fail "a faulty description exited with $status"
[[ "$message" == *"faulty.form:3: error: expected '=' after 'Width'"* ]] ||
    fail "the fault reads: $message"
[ ! -e "$work/faulty.out" ] || fail "a faulty description left an output"

printf "object F: TForm\n  Caption = 'a'\nend\n" >"$work/sound.form"
"$compiler" "$work/sound.form" "$work/sound.out" || fail "a sound description did not compile"
[ "$(head -c 5 "$work/sound.out" | od -An -c | tr -s ' ')" = ' \0 S C F 002' ] ||
    fail "the output is not a compiled form"
echo PASS
