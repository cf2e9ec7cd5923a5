#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On a Wayland desktop, where the help window is a sub-window of the main window, the screen shows
# where the keys are: the help window's Start rings, the photograph is framed once the help
# window has closed, and after Alt+H and Escape the menu bar rings its Help entry. Exits 77
# (skipped) only when weston cannot start at all.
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

focused() { [ "$(a11y focus | cut -f1,2)" = "$1	$2" ]; }
expect_focus() {
    xs_wait 10 focused "$2" "$3" ||
        fail "line ${BASH_LINENO[0]}: after $1 the focus is on '$(a11y focus | cut -f1,2)'"
}
# screen_rect ROLE NAME: prints "X Y W H" of the widget of "Setup" on the X screen.
screen_rect() {
    local x y w h
    read -r x y w h <<<"$(a11y rect Setup "$@")" && echo "$((x + dx)) $((y + dy)) $w $h"
}
# ring_share ROLE NAME: how much of the widget's edge band is in the ring's colour, in
# thousandths, on a new screenshot; ring_sides the same for each side.
ring_share() { card_ring_share "$shot" $(screen_rect "$@"); }
ring_sides() { card_ring_sides "$shot" $(screen_rect "$@"); }
ringed() { [ "$(ring_share "$@")" -ge 750 ]; }
unringed() { [ "$(ring_share "$@")" -le 100 ]; }

expect_focus "start" 'push button' Start
xs_wait 10 ringed 'push button' Start ||
    fail "Start has the keys but no ring ($(ring_share 'push button' Start))"

# The help window's close box; its own Escape or Return would start the tour.
read -r cx cy cw ch <<<"$(a11y rect Setup 'push button' Close)" || fail "no close box"
xdotool mousemove $((cx + cw / 2 + dx)) $((cy + ch / 2 + dy))
xdotool click 1
gone() { ! sub_window "$CARD_HELP_TITLE"; }
xs_wait 10 gone || fail "the help window did not close"
xdotool mousemove 640 780
expect_focus "the help window closed" filler 'Photograph of the TRN-36 card'
read -r px py pw ph <<<"$(a11y rect Setup filler 'Photograph of the TRN-36 card')" ||
    fail "no photograph"
px=$((px + dx)) py=$((py + dy))
framed() {
    xs_shot "$shot" && [ "$(xs_pixel "$shot" "$px" $((py + ph / 2)))" = "0 0 0" ] &&
        [ "$(xs_pixel "$shot" $((px + 1)) $((py + ph / 2)))" = "255 255 255" ]
}
xs_wait 10 framed || fail "the photograph has the keys but no frame"

unringed 'menu item' Help || fail "the Help entry is ringed before any key"
# Held until the menu is open, as a hand holds them: weston refuses a menu's grab asked for with
# the serial of a key press once a later key event has gone out, and a program slowed by the
# sanitizers can ask after xdotool's quick release.
xdotool keydown alt keydown h
dropdown() { /usr/bin/python3 "$here/states.py" Setup 'menu item' 'How to use this program' >/dev/null; }
xs_wait 10 dropdown || { xdotool keyup h keyup alt; fail "Alt+H opened no menu"; }
xdotool keyup h keyup alt
xdotool key Escape
closed() { ! dropdown; }
xs_wait 10 closed || fail "Escape did not close the Help menu"
xs_wait 10 ringed 'menu item' Help ||
    fail "after Alt+H and Escape the Help entry has no ring ($(ring_share 'menu item' Help): $(ring_sides 'menu item' Help))"
[ -n "${E2E_SHOT:-}" ] && xs_shot "$E2E_SHOT"
echo "PASS: e2e_waylandfocus"
