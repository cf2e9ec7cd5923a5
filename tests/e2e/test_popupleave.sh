#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A popup the mouse moved into closes once the mouse has left it, whichever way: hover the address
# marker, move into its popup "Base Address", onto the popup's caption, then away; and again
# straight from the marker onto the caption, then away.
set -u
program=$1
here=$(dirname "$0")
. "$here/../../scripts/lib/xsession.sh"
. "$here/lib/card.sh"
trap xs_cleanup EXIT

card_open_board "$program"
board=$(card_board) || fail "no 600x220 photograph on the window"
read -r wid photo_x photo_y <<<"$board"

# hover_popup: hovers the address marker until its popup shows; sets popup, P_X, P_Y, P_WIDTH,
# P_HEIGHT (its client area) and top (the height of its caption).
hover_popup() {
    card_hover_marker 'Base Address' || fail "no marker 'Base Address'"
    xs_wait 10 xs_shown 'Base Address' || fail "hovering the address marker opened no 'Base Address' window"
    popup=$(xs_window 'Base Address')
    xs_geometry "$popup" P_
    # _NET_FRAME_EXTENTS: left, right, top, bottom.
    read -r _ _ top _ <<<"$(xprop -id "$popup" _NET_FRAME_EXTENTS | tr -d ',' | awk '{ print $3, $4, $5, $6 }')"
    [ "${top:-0}" -gt 2 ] || fail "the popup has no caption to move onto (frame top ${top:-none})"
}

away() {
    xdotool mousemove $((photo_x + 300)) $((photo_y + 260))
    xs_wait 10 xs_hidden 'Base Address' || fail "'Base Address' stayed open after the mouse left it $1"
}

# Into the popup's memo, then onto its caption: the popup stays.
hover_popup
xdotool mousemove $((P_X + P_WIDTH / 2)) $((P_Y + 150))
xdotool mousemove $((P_X + P_WIDTH / 2)) $((P_Y - top / 2))
xs_shown 'Base Address' >/dev/null || fail "'Base Address' closed while the mouse was on its caption"
away "through its caption"

# Straight onto the caption: the marker pins the popup, which leaves the keys where they were;
# the popup stays.
hover_popup
xdotool mousemove $((P_X + P_WIDTH / 2)) $((P_Y - top / 2))
pinned() { /usr/bin/python3 "$here/states.py" Setup 'push button' 'Base Address' | grep -qx checked; }
xs_wait 10 pinned || fail "'Base Address' was not pinned when the mouse moved onto its caption"
[ "$(xdotool getactivewindow)" != "$popup" ] || fail "'Base Address' took the keys from the caption"
xs_shown 'Base Address' >/dev/null || fail "'Base Address' closed while the mouse was on its caption"
away "from its caption, having come from the marker"
echo "PASS: e2e_popupleave"
