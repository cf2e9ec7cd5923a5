#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On a Wayland desktop, where the instructions windows are sub-windows of the main window: a
# straight move from the address ring up into its window keeps it open and opens no Option C
# window on the way; a window opened by hovering takes no keys from the address field, and a
# window that closes with the keys gives them back to the field. Exits 77 (skipped) only when
# weston cannot start at all.
set -u
program=$1
here=$(dirname "$0")
. "$here/../../scripts/lib/xsession.sh"
. "$here/lib/card.sh"
trap xs_cleanup EXIT
a11y() { /usr/bin/python3 "$XS_LIB/a11y.py" "$@"; }

card_open_on_weston "$program"

# sub_window CAPTION: prints "X Y W H" of the shown frame of "Setup" named CAPTION, in the
# program's coordinates.
sub_window() { a11y rect Setup frame "$1"; }
offset=$(card_weston_offset) || fail "the help window did not show on weston"
read -r dx dy <<<"$offset"
shot="$XS_TMP/shot.png"

# move X Y: moves the pointer to a point in the program's coordinates.
move() { xdotool mousemove $(($1 + dx)) $(($2 + dy)); }
# glide X0 Y0 X1 Y1: from one point to the other in steps of 3 pixels, in the program's
# coordinates.
glide() {
    local steps i
    steps=$(awk -v d=$(( ($3 - $1) ** 2 + ($4 - $2) ** 2 )) 'BEGIN { print int(sqrt(d) / 3) + 1 }')
    for ((i = 0; i <= steps; i++)); do
        move $(($1 + ($3 - $1) * i / steps)) $(($2 + ($4 - $2) * i / steps))
    done
}
# ring NAME [--index N]: sets RX RY RW RH to the ring's rectangle.
ring() {
    local rect
    rect=$(a11y rect Setup 'push button' "$@") || fail "no ring '$1'"
    read -r RX RY RW RH <<<"$rect"
}
checked() { /usr/bin/python3 "$here/states.py" Setup 'push button' "$1" | grep -qx checked; }
field_name='Base address in hexadecimal, from 100 to 3F0'
focused() { [ "$(a11y focus | cut -f1,2)" = "$1	$2" ]; }
expect_focus() {
    xs_wait 10 focused "$2" "$3" ||
        fail "line ${BASH_LINENO[0]}: after $1 the focus is on '$(a11y focus | cut -f1,2)'"
}
shown() { sub_window "$1" >/dev/null; }
gone() { ! shown "$1"; }
away() { move 640 700; }

# The help window's close box; its own Escape or Return would start the tour.
read -r cx cy cw ch <<<"$(a11y rect Setup 'push button' Close)" || fail "no close box"
move $((cx + cw / 2)) $((cy + ch / 2))
xdotool click 1
xs_wait 10 gone "$CARD_HELP_TITLE" || fail "the help window did not close"

# Straight from the address ring up into its window, across the Option C ring below it.
ring 'Base Address'
from_x=$((RX + RW - 4)) from_y=$((RY + RH / 2))
move "$from_x" "$from_y"
xs_wait 10 shown 'Base Address' || fail "hovering the address ring opened no 'Base Address'"
read -r px py pw ph <<<"$(sub_window 'Base Address')"
ring 'Option C' --index 2
crossed_x=$((RX + 6)) crossed_y=$((py + ph + 4))
[ "$crossed_y" -lt $((RY + RH)) ] || fail "the Option C ring does not lie across the way"
glide "$from_x" "$from_y" "$crossed_x" "$crossed_y"
glide "$crossed_x" "$crossed_y" $((crossed_x + 4)) $((py + ph - 30))
xs_wait 10 checked 'Base Address' || fail "the straight move into 'Base Address' did not keep it open"
gone 'Option C' || fail "the ring crossed on the way opened 'Option C'"
away
xs_wait 10 gone 'Base Address' || fail "'Base Address' stayed open after the pointer left it"

# The keys in the address field: the pointer on a header ring leaves them there.
ring 'Base Address'
move $((RX + RW / 2)) $((RY + RH / 2))
xs_wait 10 shown 'Base Address' || fail "no 'Base Address' on the ring"
xdotool click 1
expect_focus "the click on the address ring" text "$field_name"
ring 'Pull Up/Down'
pull_x=$((RX + RW / 2)) pull_y=$((RY + RH / 2))
move "$pull_x" "$pull_y"
xs_wait 10 shown 'Pull Up/Down' || fail "the pointer on the header ring opened no 'Pull Up/Down'"
focused text "$field_name" || fail "hovering took the keys: they are on '$(a11y focus | cut -f1,2)'"
xdotool type --delay 50 2c3
xdotool key Return
switch_says_2C0() {
    a11y list Setup |
        grep -q "'Address switch'	'Switch 1 (A3) ON, switch 2 (A4) ON, switch 3 (A5) ON, switch 4 (A6) OFF,"
}
xs_wait 10 switch_says_2C0 || fail "the keys typed with the header window open did not reach the field"

# Into the header window and a click on its text, which takes the keys; Escape gives them back.
read -r px py pw ph <<<"$(sub_window 'Pull Up/Down')"
glide "$pull_x" "$pull_y" "$pull_x" $((py + ph - 30))
xs_wait 10 checked 'Pull Up/Down' || fail "moving into 'Pull Up/Down' did not pin it"
move $((px + pw / 2)) $((py + ph - 70))
xdotool click 1
in_text() { focused text ''; }
xs_wait 10 in_text || fail "the click on its text gave 'Pull Up/Down' no keys: $(a11y focus)"
xdotool key Escape
xs_wait 10 gone 'Pull Up/Down' || fail "Escape did not close 'Pull Up/Down'"
expect_focus "'Pull Up/Down' closing" text "$field_name"
echo "PASS: e2e_waylandhover"
