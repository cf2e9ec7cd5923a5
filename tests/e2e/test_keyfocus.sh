#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Where the keys go when a window comes: the main window, activated when the help window closes,
# has no ring focused, so Return and Space open nothing and the first Tab reaches the first ring
# with its frame; "H&ow to use this program" and "&Technical Support" give their windows the keys,
# whether they were hidden or already shown, and leave a shown window as it was.
set -u
program=$1
here=$(dirname "$0")
. "$here/../../scripts/lib/xsession.sh"
. "$here/lib/card.sh"
trap xs_cleanup EXIT

card_open_board "$program"
board=$(card_board) || fail "no 600x220 photograph on the window"
read -r wid photo_x photo_y <<<"$board"
a11y() { /usr/bin/python3 "$XS_LIB/a11y.py" "$@"; }
focused() { [ "$(a11y focus | cut -f1,2)" = "$1	$2" ]; }
expect_focus() {
    xs_wait 10 focused "$2" "$3" ||
        fail "line ${BASH_LINENO[0]}: after $1 the focus is on '$(a11y focus | cut -f1,2,5)'"
}
popups=('Base Address' 'Pull Up/Down' 'Option C')
none_shown() {
    local title
    for title in "${popups[@]}"; do xs_hidden "$title" || return 1; done
}
ring_checked() { [ "$(a11y focus | cut -f4)" = checked ]; }

# The help window closed: the photograph holds the keys, and Return and Space press no ring. The
# keys after them are handled in order, so once Tab has shown its ring they have been too.
expect_focus "the help window closed" filler 'Photograph of the TRN-36 card'
xdotool key Return space Tab
expect_focus "Return, Space and Tab" 'push button' 'Pull Up/Down'
xs_wait 10 xs_shown 'Pull Up/Down' || fail "Tab onto the first ring did not show its window"
! ring_checked || fail "Return or Space before Tab kept 'Pull Up/Down' open"
xs_hidden 'Base Address' && xs_hidden 'Option C' || fail "more than one window shows"
# The focus frame: black along the ring's edge, white inside it (the ring at 7, 37).
shot="$XS_TMP/shot.png"
framed() {
    xs_shot "$shot" && [ "$(xs_pixel "$shot" $((photo_x + 7)) $((photo_y + 60)))" = "0 0 0" ] &&
        [ "$(xs_pixel "$shot" $((photo_x + 8)) $((photo_y + 60)))" = "255 255 255" ]
}
xs_wait 10 framed || fail "the first ring reached by Tab has no focus frame"
# Now Return keeps the window open, and Escape closes it.
xdotool key Return
expect_focus "Return on the ring" 'push button' Done
xdotool key Escape
xs_wait 10 none_shown || fail "Escape did not close 'Pull Up/Down'"

# choose KEY: picks an entry of "&Help" from the main window.
choose() {
    local before
    xs_activate "$wid" || fail "the main window did not become active"
    before=$(xs_program_windows setup-utility)
    xdotool key alt+h
    # The drop-down is one more shown window of the program.
    menu_open() { [ "$(xs_program_windows setup-utility)" -gt "$before" ]; }
    xs_wait 5 menu_open || fail "Alt+H opened no menu"
    xdotool key "$1"
}

# From the menu, the help window gets the keys: Return on Start begins the tour.
choose o
xs_wait 10 xs_shown "$CARD_HELP_TITLE" || fail "the Help menu did not show the help window"
expect_focus "the Help menu" 'push button' Start
xdotool key Return
xs_wait 10 xs_shown 'Base Address' || fail "Return after the Help menu did not start the tour"
expect_focus "the tour's start" text 'Base address in hexadecimal, from 100 to 3F0'
xdotool key Escape
xs_wait 10 none_shown || fail "Escape did not close 'Base Address'"

# So does the support window: Escape presses its Close.
choose t
xs_wait 10 xs_shown 'Technical Support' || fail "the Help menu did not show the support window"
expect_focus "the Help menu" 'push button' Close
xdotool key Escape
xs_wait 10 xs_hidden 'Technical Support' || fail "Escape did not close the support window"

# A help window already shown gets the keys back where they were in it, at the same place.
choose o
expect_focus "the Help menu" 'push button' Start
xdotool key Tab
xs_wait 10 focused text '' || fail "Tab in the help window did not reach its text: $(a11y focus)"
help=$(xs_window "$CARD_HELP_TITLE")
before=$(xwininfo -id "$help" | grep -E 'Absolute|Width|Height')
choose o
expect_focus "the Help menu with its window shown" text ''
[ "$(xwininfo -id "$help" | grep -E 'Absolute|Width|Height')" = "$before" ] ||
    fail "the Help menu moved or resized the help window"
exit 0
