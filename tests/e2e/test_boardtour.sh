#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The board tour as a user meets it: hovering the address marker opens its popup "Base Address"
# and leaving closes it; a click pins it and checks its "&Settings" entry; Next moves on to
# "Pull Up/Down"; Done closes that one and its rings go dark again.
set -u
program=$1
here=$(dirname "$0")
. "$here/../../scripts/lib/xsession.sh"
. "$here/lib/card.sh"
trap xs_cleanup EXIT

card_open_board "$program"
board=$(card_board) || fail "no 600x220 photograph on the window"
read -r wid photo_x photo_y <<<"$board"
shot="$XS_TMP/shot.png"

# pixel_at X Y: the screen's pixel there, from a new screenshot.
pixel_at() { xs_shot "$shot" && xs_pixel "$shot" "$1" "$2"; }
# ring_point NAME: sets ring to a pixel on the ring of the (first) marker NAME: at half its
# height, 95 % of the way across, where the ring's band lies.
ring_point() {
    local x y w h rect
    rect=$(xs_place Setup 'push button' "$1") || fail "no marker '$1'"
    read -r x y w h <<<"$rect"
    ring=($((x + (w - 1) * 19 / 20)) $((y + h / 2)))
}
ring_point 'Base Address'
base_ring=("${ring[@]}")
ring_point 'Pull Up/Down'
pull_ring=("${ring[@]}")
base_rest=$(pixel_at "${base_ring[@]}")
pull_rest=$(pixel_at "${pull_ring[@]}")

card_hover_marker 'Base Address' || fail "no marker 'Base Address'"
xs_wait 10 xs_shown 'Base Address' || fail "hovering the address marker opened no 'Base Address' window"
lit() { [ "$(pixel_at "${base_ring[@]}")" != "$base_rest" ]; }
xs_wait 5 lit || fail "the address marker did not light ($base_rest)"

xdotool mousemove $((photo_x + 300)) $((photo_y + 260))
xs_wait 10 xs_hidden 'Base Address' || fail "moving away did not close 'Base Address'"

card_hover_marker 'Base Address' || fail "no marker 'Base Address'"
xs_wait 10 xs_shown 'Base Address' || fail "hovering again opened no 'Base Address' window"
xdotool click 1
xdotool mousemove $((photo_x + 300)) $((photo_y + 260))

# The check mark: the "&Settings" drop-down's first entry has dark pixels where the others
# have none. Opening the menu also shows that the popup stayed open meanwhile.
xs_click_widget Setup 'menu item' Settings || fail "no Settings menu"
dropdown_open() { [ "$(xs_program_windows setup-utility)" -ge 3 ]; }
xs_wait 5 dropdown_open || fail "the Settings menu did not open, or 'Base Address' closed"
xs_shot "$shot"
# ink ENTRY: how dark the left end of the drop-down's entry is, where a check mark goes.
ink() {
    local x y w h rect
    read -r x y w h <<<"$(xs_widget Setup 'menu item' "$1")" || return 1
    convert "$shot" -crop "22x$((h - 2))+$x+$((y + 1))" +repage -colorspace gray \
        -threshold 50% -negate -format '%[fx:int(1000*mean)]' info:
}
checked=$(ink 'Base Address')
unchecked=$(ink 'Pull Up/Down')
[ -n "$checked" ] && [ -n "$unchecked" ] || fail "no entries in the Settings menu"
[ "$checked" -gt $((unchecked + 20)) ] ||
    fail "no check mark on 'Base Address' (ink $checked against $unchecked)"
xdotool key Escape
menu_closed() { [ "$(xs_program_windows setup-utility)" -le 2 ]; }
xs_wait 5 menu_closed || fail "the Settings menu did not close"
xs_shown 'Base Address' >/dev/null || fail "'Base Address' closed although it was pinned"

xs_click_widget 'Base Address' 'push button' Next || fail "no Next button in 'Base Address'"
xs_wait 10 xs_shown 'Pull Up/Down' || fail "Next opened no 'Pull Up/Down' window"
xs_wait 5 xs_hidden 'Base Address' || fail "Next left 'Base Address' open"
pull_lit() { [ "$(pixel_at "${pull_ring[@]}")" != "$pull_rest" ]; }
xs_wait 5 pull_lit || fail "the pull-up markers did not light"

xs_click_widget 'Pull Up/Down' 'push button' Done || fail "no Done button in 'Pull Up/Down'"
xs_wait 10 xs_hidden 'Pull Up/Down' || fail "Done did not close 'Pull Up/Down'"
pull_dark() { [ "$(pixel_at "${pull_ring[@]}")" = "$pull_rest" ]; }
base_dark() { [ "$(pixel_at "${base_ring[@]}")" = "$base_rest" ]; }
xs_wait 5 pull_dark || fail "the pull-up rings stayed lit: $(pixel_at "${pull_ring[@]}") against $pull_rest"
base_dark || fail "the address ring stayed lit: $(pixel_at "${base_ring[@]}") against $base_rest"
[ -n "${E2E_SHOT:-}" ] && xs_shot "$E2E_SHOT"
echo "PASS: e2e_boardtour"
