#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a real screen reader says: Orca, its speech written to a file instead of a speech server.
# At start it names the help window and its Start button. The address field keeps its name; after
# 2c3 and Enter it says 2C0 and the switch's new positions in words, again at every Enter, and
# whenever the focus comes back to the field. Skipped (77) where Orca is not installed.
set -u
program=$1
here=$(dirname "$0")
. "$here/../../scripts/lib/xsession.sh"
command -v orca >/dev/null || { echo "SKIP: no orca"; exit 77; }
trap xs_cleanup EXIT

xs_start --a11y || fail "no X session"
# Orca keeps its settings in a folder of its own here, and reads its customisations from there:
# one that writes every utterance to a file.
export HOME=$XS_TMP/home
spoken=$XS_TMP/spoken
mkdir -p "$HOME" "$XS_TMP/orca"
cat >"$XS_TMP/orca/orca-customizations.py" <<PY
import orca.speech


def _written(text, acss, interrupt):
    with open("$spoken", "a") as out:
        out.write(text + "\n")


# No speech server: one that hangs (none has a sound device here) would stop Orca at its first
# word, and the keys it holds for that word would never reach the program.
orca.speech.init = lambda *args, **kwargs: None
orca.speech._speechserver = None
orca.speech._speak = _written
PY
# Orca refuses to start while any other Orca of the same user runs, on any display, which other
# tests may have started: it looks for them with pgrep, which here finds none. Started through
# python3, it is not named orca either, so that it stops no other test's Orca in turn.
mkdir -p "$XS_TMP/bin"
printf '#!/bin/sh\nexit 1\n' >"$XS_TMP/bin/pgrep"
chmod +x "$XS_TMP/bin/pgrep"
PATH="$XS_TMP/bin:$PATH" /usr/bin/python3 "$(command -v orca)" --disable braille \
    --user-prefs "$XS_TMP/orca" >"$XS_TMP/orca.log" 2>&1 &
XS_PIDS+=("$!")
# said TEXT: Orca has said a line that contains TEXT.
said() { grep -qF -- "$1" "$spoken" 2>/dev/null; }
# expect_said WHEN TEXT [SECONDS]
expect_said() {
    xs_wait "${3:-20}" said "$2" ||
        fail "after $1 Orca did not say '$2'; it said: $(cat "$spoken" 2>&1); its log: $(tail -n 20 "$XS_TMP/orca.log")"
}
# Orca, a Python program, takes long to start on a machine busy with other tests.
expect_said "its start" 'Screen reader on' 30

xs_launch "$program"
# At start a blind user hears the help window come up and where the keys are.
expect_said "the program's start" 'Instructions for Settings utility frame' 30
expect_said "the program's start" 'Start push button'
xdotool key Return
expect_said "Start" 'Base address in hexadecimal, from 100 to 3F0 text'
xdotool type --delay 50 2c3
xdotool key Return
xs_wait 10 grep -qx 2C0 "$spoken" || fail "Orca did not say 2C0 after Enter: $(cat "$spoken")"
# The new positions follow at once, with the focus still in the field; Enter again repeats them.
positions='Address switch: Switch 1 (A3) ON, switch 2 (A4) ON, switch 3 (A5) ON, switch 4 (A6) OFF, switch 5 (A7) OFF, switch 6 (A8) ON, switch 7 (A9) OFF.'
expect_said "Enter, without moving" "notification $positions"
# said_again TEXT: Orca has said a line holding TEXT more often than the `heard` times before.
said_again() { [ "$(grep -cF -- "$1" "$spoken")" -gt "$heard" ]; }
heard=$(grep -cF -- "$positions" "$spoken")
xdotool key Return
xs_wait 20 said_again "$positions" ||
    fail "a second Enter did not repeat the positions; Orca said: $(cat "$spoken")"
xdotool key Tab
expect_said "Tab" 'Previous push button'
heard=$(grep -cF -- "$positions" "$spoken")
xdotool key shift+Tab
xs_wait 20 said_again "$positions" ||
    fail "the field, focused again, did not tell the positions; Orca said: $(cat "$spoken")"
exit 0
