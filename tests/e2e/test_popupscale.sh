#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# At 150 % on a 2560 x 1600 screen the "Base Address" popup that the tour opens has its client
# area of 288 x 382 device pixels (its memo grown for its text), start after start: the window manager framing it late (a frame
# not yet sized) must not size it. STARTS (6 unless given) starts, each on a window manager of its
# own, which frames its first tool window the slowest, straight into the tour.
set -u
program=$1
starts=${2:-6}
here=$(dirname "$0")
. "$here/../../scripts/lib/xsession.sh"
. "$here/lib/card.sh"
trap xs_cleanup EXIT
XS_GEOMETRY=2560x1600x24

for ((i = 1; i <= starts; i++)); do
    XS_CONTEXT="start $i"
    xs_start || fail "no X session"
    xs_launch env QT_SCALE_FACTOR=1.5 "$program"
    xs_wait 20 xs_shown "$CARD_HELP_TITLE" || fail "no help window"
    # Return on the help window's Start button begins the tour at "Base Address".
    xs_activate "$(xs_window "$CARD_HELP_TITLE")" || fail "the help window did not become active"
    xdotool key Return
    xs_wait 10 xs_shown 'Base Address' || fail "the tour opened no 'Base Address' window"
    popup=$(xs_window 'Base Address')
    # Framed: the window manager has told its frame, and the popup has sized itself for it.
    framed() { xprop -id "$popup" _NET_FRAME_EXTENTS | grep -q '='; }
    xs_wait 10 framed || fail "'Base Address' was never framed"
    sized() { xs_geometry "$popup" && [ "${WIDTH}x$HEIGHT" = 288x382 ]; }
    xs_wait 5 sized || fail "'Base Address' is ${WIDTH}x$HEIGHT, not 288x382"
    xs_cleanup
done
echo "PASS: e2e_popupscale"
