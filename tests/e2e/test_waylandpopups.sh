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

# weston's desktop is 1280 x 800, with 40 pixels of Xvfb below it.
XS_GEOMETRY=1280x840x24
xs_start_xvfb -noreset || fail "no X server"
xs_start_a11y || fail "no accessibility bus"
if ! xs_start_weston; then
    echo "SKIP: weston did not start" >&2
    exit 77
fi
xs_launch env -u QT_QPA_PLATFORM DISPLAY="$XS_XWAYLAND" WAYLAND_DISPLAY="$XS_WAYLAND_DISPLAY" \
    XDG_RUNTIME_DIR="$XS_WAYLAND_DIR" "$program"

# sub_window CAPTION: prints "X Y W H" of the shown frame of "Setup" named CAPTION, in the
# program's coordinates.
sub_window() { a11y rect Setup frame "$1"; }
frames() { a11y list Setup | grep -w frame; }
xs_wait 30 sub_window "$CARD_HELP_TITLE" || fail "no frame named '$CARD_HELP_TITLE' in Setup: $(frames)"

# Where the program's coordinates lie on the X screen: the help window's title strip, the only
# thing below weston's panel (the top 40 pixels) in the highlight colour of Qt's style, stands
# 1 pixel within the help frame.
shot="$XS_TMP/shot.png"
strip_box() {
    xs_shot "$shot" && convert "$shot" -crop "1280x760+0+40" +repage \
        -fill black +opaque "rgb(48,140,198)" -fill white -opaque "rgb(48,140,198)" -trim \
        -format '%w %h %X %Y' info: 2>/dev/null
}
help_strip() { read -r w h x y <<<"$(strip_box)" && [ "$w" -gt 200 ] && [ "$h" -lt 40 ]; }
xs_wait 30 help_strip || fail "no help window with an active title strip: $(strip_box)"
read -r hx hy _ <<<"$(sub_window "$CARD_HELP_TITLE")"
dx=$((${x#+} - hx - 1))
dy=$((${y#+} + 40 - hy - 1))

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
