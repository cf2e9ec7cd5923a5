#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On a Wayland desktop, where the help window and the popups are sub-windows of the main window:
# each is a frame named by its caption on the accessibility bus; a popup the mouse moved into
# pins without taking the keys and closes once the mouse is 6 pixels above it; Tab onto a marker
# shows its popup and leaves the keys on the photograph. Exits 77 (skipped) only when weston cannot start at all.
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
frames() { a11y list Setup | grep -w frame; }
offset=$(card_weston_offset) || fail "the help window did not show on weston"
read -r dx dy <<<"$offset"
shot="$XS_TMP/shot.png"

# point X Y W H [DX DY]: moves the mouse onto the middle of the rectangle in the program's
# coordinates, or DX, DY from its top-left corner.
point() { xdotool mousemove $(($1 + dx + ${5:-$(($3 / 2))})) $(($2 + dy + ${6:-$(($4 / 2))})); }

# The help window's close box; its own Escape or Return would start the tour.
rect=$(a11y rect Setup 'push button' Close) || fail "no close box"
point $rect
xdotool click 1
help_gone() { ! sub_window "$CARD_HELP_TITLE"; }
xs_wait 10 help_gone || fail "the help window did not close"

# Into the address marker's popup, then 6 pixels above it: it closes.
rect=$(a11y rect Setup 'push button' 'Base Address') || fail "no marker 'Base Address'"
point $rect
xs_wait 10 sub_window 'Base Address' || fail "no frame named 'Base Address' after hovering its marker: $(frames)"
read -r px py pw ph <<<"$(sub_window 'Base Address')"
point "$px" "$py" "$pw" "$ph"
pinned() { /usr/bin/python3 "$here/states.py" Setup 'push button' 'Base Address' | grep -qx checked; }
xs_wait 10 pinned || fail "moving into 'Base Address' did not pin it"
! a11y focus | grep -q '^text' || fail "moving into 'Base Address' gave it the keys: $(a11y focus)"
point "$px" "$py" "$pw" "$ph" $((pw / 2)) -6
popup_gone() { ! sub_window 'Base Address'; }
xs_wait 5 popup_gone || fail "'Base Address' stayed open with the mouse 6 pixels above it"
xdotool mousemove 640 100

# Tab onto a marker shows its popup, and the keys stay on the photograph: the next Tab reaches
# the next marker.
focused_marker() {
    local role name
    IFS=$'\t' read -r role name _ <<<"$(a11y focus)"
    [ "$role" = 'push button' ] && [ -n "$name" ] && [ "$name" != Done ] &&
        [ "$name" != Previous ] && [ "$name" != Next ] && echo "$name"
}
for tab in first second; do
    xdotool key Tab
    xs_wait 10 focused_marker || fail "the $tab Tab went to '$(a11y focus)', not to a marker"
    marker=$(focused_marker)
    xs_wait 10 sub_window "$marker" || fail "Tab onto '$marker' showed no frame named so: $(frames)"
    focused_marker >/dev/null || fail "the popup '$marker' took the keys: $(a11y focus)"
done
echo "PASS: e2e_waylandpopups"
