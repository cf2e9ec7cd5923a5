#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Wherever the keys are, the screen shows it: the help window's Start and then its text ring, the
# photograph is framed once the help window has closed, the menu bar rings the entry the keys
# select after Alt+H and Escape and follows Right, and a window's Done rings when Return on a ring
# gives it the keys. The ring is the style's highlight colour made darker, 2 pixels wide.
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
    xs_wait 10 focused "$2" "$3" ||
        fail "line ${BASH_LINENO[0]}: after $1 the focus is on '$(a11y focus | cut -f1,2)'"
}
shot="$XS_TMP/shot.png"
# ring_share WINDOW ROLE NAME [--index N]: how much of the widget's edge band is in the ring's
# colour, in thousandths, on a new screenshot; ring_sides the same for each side.
ring_share() { card_ring_share "$shot" $(xs_place "$@"); }
ring_sides() { card_ring_sides "$shot" $(xs_place "$@"); }
ringed() { [ "$(ring_share "$@")" -ge 750 ]; }
unringed() { [ "$(ring_share "$@")" -le 100 ]; }

# The help window opens with the keys on Start, and shows it; Tab moves them, and the ring, on
# to the text.
xs_wait 10 xs_shown "$CARD_HELP_TITLE" || fail "the help window did not open"
expect_focus "start" 'push button' Start
xs_wait 10 ringed "$CARD_HELP_TITLE" 'push button' Start ||
    fail "Start has the keys but no ring ($(ring_share "$CARD_HELP_TITLE" 'push button' Start))"
xdotool key Tab
expect_focus "Tab in the help window" text ''
xs_wait 10 ringed "$CARD_HELP_TITLE" text ||
    fail "the help text has the keys but no ring ($(ring_share "$CARD_HELP_TITLE" text))"
unringed "$CARD_HELP_TITLE" 'push button' Start || fail "Start kept its ring"

# The help window closed: the photograph has the keys, and a frame, dark outside, light inside.
help=$(xs_window "$CARD_HELP_TITLE")
xs_activate "$help" || fail "the help window did not become active"
xs_close "$help" || fail "could not ask the window manager to close the help window"
xs_wait 10 xs_hidden "$CARD_HELP_TITLE" || fail "the help window did not close"
expect_focus "the help window closed" filler 'Photograph of the TRN-36 card'
rect=$(xs_place Setup filler 'Photograph of the TRN-36 card') || fail "no photograph"
read -r px py pw ph <<<"$rect"
framed() {
    xs_shot "$shot" && [ "$(xs_pixel "$shot" "$px" $((py + ph / 2)))" = "0 0 0" ] &&
        [ "$(xs_pixel "$shot" $((px + 1)) $((py + ph / 2)))" = "255 255 255" ] &&
        [ "$(xs_pixel "$shot" $((px + pw / 2)) $((py + ph - 1)))" = "0 0 0" ]
}
xs_wait 10 framed || fail "the photograph has the keys but no frame"

# Alt+H, then Escape: the drop-down closes and the keys select "Help" on the bar, ringed; Right
# moves the ring to "File".
unringed Setup 'menu item' Help || fail "the Help entry is ringed before any key"
xdotool key alt+h
dropdown() { [ "$(xs_program_windows setup-utility)" -ge 2 ]; }
xs_wait 5 dropdown || fail "Alt+H opened no menu"
xdotool key Escape
closed() { [ "$(xs_program_windows setup-utility)" -le 1 ]; }
xs_wait 5 closed || fail "Escape did not close the Help menu"
xs_wait 10 ringed Setup 'menu item' Help ||
    fail "after Alt+H and Escape the Help entry has no ring ($(ring_share Setup 'menu item' Help): $(ring_sides Setup 'menu item' Help))"
xdotool key Right
xs_wait 10 ringed Setup 'menu item' File || fail "Right did not ring the File entry"
unringed Setup 'menu item' Help || fail "the Help entry kept its ring after Right"
xdotool key Escape
xs_wait 10 unringed Setup 'menu item' File || fail "Escape left the File entry ringed"

# Tab onto the first ring, Return: its window takes the keys on Done, ringed.
xdotool key Tab
expect_focus "Tab" 'push button' 'Pull Up/Down'
xdotool key Return
expect_focus "Return on the ring" 'push button' Done
xs_wait 10 ringed 'Pull Up/Down' 'push button' Done || fail "Done has the keys but no ring"
unringed 'Pull Up/Down' 'push button' Next || fail "Next is ringed without the keys"
[ -n "${E2E_SHOT:-}" ] && xs_shot "$E2E_SHOT"
echo "PASS: e2e_focusvisible"
