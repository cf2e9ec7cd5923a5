#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program from the keyboard alone: Return on the help window's Start begins the tour in the
# address field; an address typed there and Enter set the switch, and Ctrl+A selects it to be
# typed over; Next (Space on the focused button) walks the tour round to its start; Escape closes
# it. Then Tab reaches each group of linked rings once, in reading order, from the first, each
# showing its window without taking the keys, and Return on each keeps that window open until
# Escape.
set -u
program=$1
here=$(dirname "$0")
. "$here/../../scripts/lib/xsession.sh"
. "$here/lib/card.sh"
trap xs_cleanup EXIT

xs_start --a11y || fail "no X session"
xs_launch "$program"
xs_wait 20 xs_shown Setup || fail "no window captioned Setup"
wid=$(xs_window Setup)
a11y() { /usr/bin/python3 "$XS_LIB/a11y.py" "$@"; }
focused() { [ "$(a11y focus | cut -f1,2)" = "$1	$2" ]; }
expect_focus() {
    xs_wait 10 focused "$2" "$3" || fail "after $1 the focus is on '$(a11y focus | cut -f1,2)'"
}
field_name='Base address in hexadecimal, from 100 to 3F0'
popups=('Base Address' 'Pull Up/Down' 'Option C')
# only TITLE: of the instructions windows only this one shows; none for an empty TITLE.
only() {
    local title
    for title in "${popups[@]}"; do
        if [ "$title" = "$1" ]; then xs_shown "$title" >/dev/null || return 1
        else xs_hidden "$title" || return 1; fi
    done
}

# The help window opens with the focus on Start.
xs_wait 10 xs_shown "$CARD_HELP_TITLE" || fail "the help window did not open"
expect_focus "start" 'push button' Start
xdotool key Return
xs_wait 10 xs_hidden "$CARD_HELP_TITLE" || fail "Return did not close the help window"
xs_wait 10 only 'Base Address' || fail "Return on Start did not open 'Base Address' alone"
expect_focus "Start" text "$field_name"

xdotool type --delay 50 2c3
xdotool key Return
switch_says() {
    a11y list 'Base Address' | grep -q "'Address switch'	'Switch 1 (A3) ON, switch 2 (A4) ON, switch 3 (A5) ON, switch 4 (A6) OFF,"
}
xs_wait 10 switch_says || fail "typing 2c3 and Enter did not set the switch to 2C0"
# Ctrl+A selects the whole address, so what is typed next replaces it.
xdotool key ctrl+a
xdotool type --delay 50 1f8
xdotool key Return
switch_says_1F8() {
    a11y list 'Base Address' | grep -q "'Address switch'	'Switch 1 (A3) OFF, .*switch 6 (A8) OFF, switch 7 (A9) ON."
}
xs_wait 10 switch_says_1F8 || fail "Ctrl+A, 1f8 and Enter did not set the switch to 1F8"

# Next through the tour: field, Previous, Next; in the windows without controls Done has the
# focus, one Shift+Tab before it is Next.
xdotool key Tab Tab space
xs_wait 10 only 'Pull Up/Down' || fail "Next did not go on to 'Pull Up/Down'"
expect_focus "Next" 'push button' Done
xdotool key shift+Tab space
xs_wait 10 only 'Option C' || fail "Next did not go on to 'Option C'"
xdotool key shift+Tab space
xs_wait 10 only 'Base Address' || fail "Next did not come round to 'Base Address'"
expect_focus "the tour's round" text "$field_name"
xdotool key Escape
xs_wait 10 only '' || fail "Escape did not close 'Base Address'"

# Tab onto each ring, from the first: it shows its window and keeps the keys; Return keeps the
# window open with the focus in it; Escape closes it and the keys come back to the ring, which
# lights nothing.
xs_activate "$wid" || fail "the main window did not become active"
ring_focused() { [ "$(a11y focus | cut -f2)" = "$1" ] && a11y focus | grep -qE '^(push|toggle) button'; }
walked=()
for _ in 1 2 3 4; do
    xdotool key Tab
    xs_wait 10 ring_focused "$(a11y focus | cut -f2)" || fail "Tab left the rings: $(a11y focus)"
    ring=$(a11y focus | cut -f2)
    walked+=("$ring")
    xs_wait 10 only "$ring" || fail "Tab onto '$ring' did not show its window alone"
    xdotool key Return
    if [ "$ring" = 'Base Address' ]; then
        expect_focus "Return on '$ring'" text "$field_name"
    else
        expect_focus "Return on '$ring'" 'push button' Done
    fi
    xdotool key Escape
    xs_wait 10 only '' || fail "Escape did not close '$ring'"
    xs_wait 10 ring_focused "$ring" || fail "the keys did not come back to '$ring': $(a11y focus)"
done
expected=('Pull Up/Down' 'Option C' 'Base Address' 'Pull Up/Down')
[ "${walked[*]}" = "${expected[*]}" ] || fail "Tab walked ${walked[*]}"
exit 0
