#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The rings and their windows under the pointer, with a window manager: an instructions window
# asks for a frame without minimise and maximise; a straight move from the address ring up into its
# window keeps the window open and opens no Option C window on the way; leaving the ring sideways
# closes it, and resting on the Option C ring crossed opens that one instead; back from a window
# onto its own ring, the ring stays lit and the window open; a window opened by hovering takes no
# keys from the address field, and a window that closes gives the keys back to the field.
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
shot="$XS_TMP/shot.png"
field_name='Base address in hexadecimal, from 100 to 3F0'

# checked NAME [--index N]: the ring named NAME reads as checked, its window pinned.
checked() { /usr/bin/python3 "$here/states.py" Setup 'push button' "$@" | grep -qx checked; }
focused() { [ "$(a11y focus | cut -f1,2,5)" = "$1	$2	$3" ]; }
expect_focus() {
    xs_wait 10 focused "$2" "$3" "$4" ||
        fail "line ${BASH_LINENO[0]}: after $1 the focus is on '$(a11y focus | cut -f1,2,5)'"
}
# ring NAME [--index N]: sets RX RY RW RH to the ring's rectangle on the screen.
ring() {
    rect=$(xs_place Setup 'push button' "$@") || fail "no ring '$1'"
    read -r RX RY RW RH <<<"$rect"
}
# outer TITLE: sets OX OY OW OH to the shown window's rectangle with its frame.
outer() {
    local id X Y WIDTH HEIGHT left right top bottom
    id=$(xs_window "$1")
    xs_geometry "$id"
    read -r left right top bottom <<<"$(xprop -id "$id" _NET_FRAME_EXTENTS | tr -d ',' | awk '{ print $3, $4, $5, $6 }')"
    OX=$((X - left)) OY=$((Y - top)) OW=$((WIDTH + left + right)) OH=$((HEIGHT + top + bottom))
}
# glide X0 Y0 X1 Y1: moves the pointer from one point to the other in steps of 3 pixels.
glide() {
    local steps i
    steps=$(( (${3} - ${1}) ** 2 + (${4} - ${2}) ** 2 ))
    steps=$(awk -v d="$steps" 'BEGIN { print int(sqrt(d) / 3) + 1 }')
    for ((i = 0; i <= steps; i++)); do
        xdotool mousemove $(($1 + ($3 - $1) * i / steps)) $(($2 + ($4 - $2) * i / steps))
    done
}
away() { xdotool mousemove $((photo_x + 300)) $((photo_y + 260)); }
hover_base() {
    ring 'Base Address'
    xdotool mousemove $((RX + RW / 2)) $((RY + RH / 2))
    xs_wait 10 xs_shown 'Base Address' || fail "hovering the address ring opened no 'Base Address'"
}

# The frame asked for: resizable and closable, neither minimised nor maximised (the Motif hints'
# functions: 8 minimise, 16 maximise, 32 close). Openbox draws its title layout on every utility
# window all the same.
hover_base
read -r flags functions _ <<<"$(xprop -id "$(xs_window 'Base Address')" _MOTIF_WM_HINTS |
    sed 's/.*= //; s/,//g')"
[ $((flags & 1)) = 1 ] && [ $((functions & 24)) = 0 ] && [ $((functions & 32)) = 32 ] ||
    fail "the window asks for the functions $functions (flags $flags)"

# Straight from the address ring up into its window, across the Option C ring below it.
outer 'Base Address'
ring 'Option C' --index 2
crossed_x=$((RX + 6)) crossed_y=$((OY + OH + 4))
[ "$crossed_y" -lt $((RY + RH)) ] || fail "the Option C ring does not lie across the way"
ring 'Base Address'
from_x=$((RX + RW - 4)) from_y=$((RY + RH / 2))
# Through the point on the Option C ring, on into the window.
glide "$from_x" "$from_y" "$crossed_x" "$crossed_y"
glide "$crossed_x" "$crossed_y" $((crossed_x + 4)) $((OY + OH - 30))
xs_wait 10 checked 'Base Address' || fail "the straight move into 'Base Address' did not keep it open"
xs_hidden 'Option C' || fail "the ring crossed on the way opened 'Option C'"
away
xs_wait 10 xs_hidden 'Base Address' || fail "'Base Address' stayed open after the pointer left it"

# Sideways off the ring: it closes as before.
hover_base
glide "$from_x" "$from_y" $((RX - 30)) "$from_y"
xs_wait 10 xs_hidden 'Base Address' || fail "'Base Address' stayed open after leaving sideways"
away

# Resting on the Option C ring on the way: that window opens instead.
hover_base
glide "$from_x" "$from_y" "$crossed_x" "$crossed_y"
xs_wait 10 xs_shown 'Option C' || fail "resting on the Option C ring opened no 'Option C'"
xs_hidden 'Base Address' || fail "'Base Address' stayed open with the pointer resting on Option C"
away
xs_wait 10 xs_hidden 'Option C' || fail "'Option C' stayed open"

# From a window back onto its own ring: lit, and the window open, no longer pinned.
ring 'Pull Up/Down'
pull_x=$((RX + RW / 2)) pull_y=$((RY + RH / 2))
rest=$(xs_shot "$shot" && xs_pixel "$shot" $((RX + (RW - 1) * 19 / 20)) "$pull_y")
xdotool mousemove "$pull_x" "$pull_y"
xs_wait 10 xs_shown 'Pull Up/Down' || fail "hovering the first header ring opened no 'Pull Up/Down'"
outer 'Pull Up/Down'
inside_y=$((OY + OH - 30))
glide "$pull_x" "$pull_y" "$pull_x" "$inside_y"
xs_wait 10 checked 'Pull Up/Down' || fail "moving into 'Pull Up/Down' did not pin it"
glide "$pull_x" "$inside_y" "$pull_x" "$pull_y"
unpinned() { ! checked 'Pull Up/Down'; }
xs_wait 10 unpinned || fail "back on its ring, 'Pull Up/Down' stayed pinned"
xs_shown 'Pull Up/Down' >/dev/null || fail "back on its ring, 'Pull Up/Down' closed"
lit() { [ "$(xs_shot "$shot" && xs_pixel "$shot" $((RX + (RW - 1) * 19 / 20)) "$pull_y")" != "$rest" ]; }
lit || fail "back on its ring, the ring is dark"
away
xs_wait 10 xs_hidden 'Pull Up/Down' || fail "'Pull Up/Down' stayed open after the pointer left its ring"

# The keys in the address field: the pointer drifting across a header ring leaves them there.
hover_base
xdotool click 1
expect_focus "the click on the address ring" text "$field_name" 'Base Address'
xdotool mousemove "$pull_x" "$pull_y"
xs_wait 10 xs_shown 'Pull Up/Down' || fail "the pointer on the header ring opened no 'Pull Up/Down'"
focused text "$field_name" 'Base Address' ||
    fail "hovering took the keys: they are on '$(a11y focus | cut -f1,2,5)'"
xdotool type --delay 50 2c3
xdotool key Return
switch_says_2C0() {
    a11y list 'Base Address' |
        grep -q "'Address switch'	'Switch 1 (A3) ON, switch 2 (A4) ON, switch 3 (A5) ON, switch 4 (A6) OFF,"
}
xs_wait 10 switch_says_2C0 || fail "the keys typed with the header window open did not reach the field"
away
xs_wait 10 xs_hidden 'Pull Up/Down' || fail "'Pull Up/Down' stayed open"
expect_focus "the hovered window closing" text "$field_name" 'Base Address'

# A window that takes the keys gives them back when it closes: into the header window, a click on
# its text, then Escape.
xdotool mousemove "$pull_x" "$pull_y"
xs_wait 10 xs_shown 'Pull Up/Down' || fail "no 'Pull Up/Down' on the ring"
glide "$pull_x" "$pull_y" "$pull_x" "$inside_y"
xs_wait 10 checked 'Pull Up/Down' || fail "moving into 'Pull Up/Down' did not pin it"
xs_click_widget 'Pull Up/Down' text || fail "no text in 'Pull Up/Down'"
in_pull() { [ "$(a11y focus | cut -f5)" = 'Pull Up/Down' ]; }
xs_wait 10 in_pull || fail "the click on its text gave 'Pull Up/Down' no keys: $(a11y focus)"
xdotool key Escape
xs_wait 10 xs_hidden 'Pull Up/Down' || fail "Escape did not close 'Pull Up/Down'"
expect_focus "'Pull Up/Down' closing" text "$field_name" 'Base Address'
echo "PASS: e2e_hover"
