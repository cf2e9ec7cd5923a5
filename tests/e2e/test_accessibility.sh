#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a screen reader finds on the accessibility bus: the names of the photograph, the rings, the
# address field and the switch drawing; the switch in words for 200 and, after 2c3 and Enter, for
# 2C0, announced by the focused field too, which tells them whenever it is focused again; and
# where the focus is after each way of opening an instructions window.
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

# At start every ring is at rest: no instructions window shows.
for title in 'Base Address' 'Pull Up/Down' 'Option C'; do
    xs_hidden "$title" || fail "'$title' shows at start"
done

# The main window's widgets as "role<TAB>'name'<TAB>'description'<TAB>rectangle" lines.
a11y list Setup >"$XS_TMP/main.txt" || fail "the main window is not on the accessibility bus"
# A class's C++ name, which carries the kit's namespace, is nothing a screen reader says.
! grep -F "SetupCtrls::" "$XS_TMP/main.txt" || fail "a C++ class name on the accessibility bus"
grep -qE "'Photograph of the TRN-36 card'	[\"']Coloured rings mark" "$XS_TMP/main.txt" ||
    fail "the photograph has no name and description: $(grep -i photo "$XS_TMP/main.txt")"
rings() { grep -cE "^ *(push|toggle) button	'$1'	[\"']Settings spot: " "$XS_TMP/main.txt"; }
[ "$(rings 'Base Address')" = 1 ] && [ "$(rings 'Pull Up/Down')" = 3 ] &&
    [ "$(rings 'Option C')" = 3 ] ||
    fail "not the seven named rings: $(grep button "$XS_TMP/main.txt")"
grep -qF "'Base Address'	\"Settings spot: Enter the base address(in hex" "$XS_TMP/main.txt" ||
    fail "the address ring does not carry its instructions"

# focused ROLE NAME: the focused widget has this role and name.
focused() { [ "$(a11y focus | cut -f1,2)" = "$1	$2" ]; }
field_name='Base address in hexadecimal, from 100 to 3F0'
expect_focus() {
    xs_wait 10 focused "$2" "$3" || fail "after $1 the focus is on '$(a11y focus | cut -f1,2)'"
}
close_with_escape() {
    xdotool key Escape
    xs_wait 10 xs_hidden "$1" || fail "Escape did not close '$1'"
}
activate_main() { xs_activate "$wid" || fail "the main window did not become active"; }
# open_menu KEY: a menu's Alt key to the main window, once it holds the activation; its drop-down
# is a second window of the program.
open_menu() {
    activate_main
    xdotool key "$1"
    menu_shown() { [ "$(xs_program_windows setup-utility)" -ge 2 ]; }
    xs_wait 10 menu_shown
}

# 1. The "&Settings" menu from the keyboard.
open_menu alt+s || fail "Alt+S opened no menu"
xdotool key Return
xs_wait 10 xs_shown 'Base Address' || fail "the first Settings entry opened no 'Base Address'"
expect_focus "the Settings menu" text "$field_name"

# The field and the switch in the window, and the switch in words before and after an address.
words() {
    a11y list 'Base Address' | awk -F'\t' "\$2 == \"'Address switch'\" { print \$3 }" | tr -d "'"
}
says() { [ "$(words)" = "$1" ]; }
for200='Switch 1 (A3) ON, switch 2 (A4) ON, switch 3 (A5) ON, switch 4 (A6) ON, switch 5 (A7) ON, switch 6 (A8) ON, switch 7 (A9) OFF.'
for2C0='Switch 1 (A3) ON, switch 2 (A4) ON, switch 3 (A5) ON, switch 4 (A6) OFF, switch 5 (A7) OFF, switch 6 (A8) ON, switch 7 (A9) OFF.'
xs_wait 10 says "$for200" || fail "the switch says '$(words)' for 200"
# A screen reader learns of the new words by an event, as Orca listens for it.
/usr/bin/python3 - "$XS_TMP/events" <<'LISTEN' &
import sys
import pyatspi
from gi.repository import GLib
out = open(sys.argv[1], "w", buffering=1)
def heard(event):
    out.write(f"{event.source.name}\t{event.source.description}\n")
pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-description")
GLib.timeout_add_seconds(30, pyatspi.Registry.stop)
GLib.idle_add(lambda: out.write("listening\n") and False)
pyatspi.Registry.start()
LISTEN
XS_PIDS+=("$!")
xs_wait 10 grep -q listening "$XS_TMP/events" || fail "no listener on the accessibility bus"
xdotool type --delay 50 2c3
xdotool key Return
xs_wait 10 says "$for2C0" || fail "after 2c3 and Enter the switch says '$(words)'"
announced() { grep -qF "Address switch	$for2C0" "$XS_TMP/events"; }
xs_wait 10 announced || fail "no event announced the new words: $(cat "$XS_TMP/events")"
# A reader speaks a description change only of the focused control: the field, still focused,
# announces the positions in front of its own description.
field_announced() {
    grep -qF "$field_name	Address switch: $for2C0" "$XS_TMP/events"
}
xs_wait 10 field_announced || fail "the field announced no positions: $(cat "$XS_TMP/events")"
expect_focus "Enter" text "$field_name"
close_with_escape 'Base Address'
# says_positions WORDS: the focused field is described with the switch's positions, then its own
# description.
says_positions() {
    a11y focus | cut -f3 | grep -qF "Address switch: $1 Type the address and press Enter"
}

# 2. A click on the address ring.
card_hover_marker 'Base Address' || fail "no marker 'Base Address'"
xs_wait 10 xs_shown 'Base Address' || fail "hovering the address ring opened nothing"
xdotool click 1
expect_focus "a click on the ring" text "$field_name"
xdotool mousemove $((photo_x + 300)) $((photo_y + 260))
close_with_escape 'Base Address'

# 3. The tour from the help window, 4. Next and 5. Previous.
open_menu alt+h || fail "Alt+H opened no menu"
xdotool key o
xs_wait 10 xs_shown "$CARD_HELP_TITLE" || fail "the Help menu did not show the help window"
xs_activate "$(xs_window "$CARD_HELP_TITLE")" || fail "the help window did not become active"
xdotool key Return
xs_wait 10 xs_shown 'Base Address' || fail "Start opened no 'Base Address'"
expect_focus "the tour's start" text "$field_name"
xdotool key Tab Tab space
xs_wait 10 xs_shown 'Pull Up/Down' || fail "Next opened no 'Pull Up/Down'"
expect_focus "Next into a window without controls" 'push button' Done
xdotool key shift+Tab shift+Tab space
xs_wait 10 xs_shown 'Base Address' || fail "Previous opened no 'Base Address'"
expect_focus "Previous" text "$field_name"
says_positions "$for2C0" || fail "the field, focused again, does not tell the positions: $(a11y focus)"
close_with_escape 'Base Address'

# 6. Return on the focused ring.
activate_main
for _ in 1 2 3 4 5 6 7 8; do
    a11y focus | cut -f2 | grep -qx 'Base Address' && break
    xdotool key Tab
done
a11y focus | cut -f2 | grep -qx 'Base Address' || fail "Tab never reached the address ring"
xdotool key Return
xs_wait 10 xs_shown 'Base Address' || fail "Return on the ring opened nothing"
expect_focus "Return on the ring" text "$field_name"
close_with_escape 'Base Address'
exit 0
