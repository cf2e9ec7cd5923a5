#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On a Wayland desktop (weston with Xwayland; WAYLAND_DISPLAY and DISPLAY both set, no
# QT_QPA_PLATFORM) the "Base Address" popup stands where it stands under openbox, relative to the
# photograph, and stays above the main window when the main window is clicked. Exits 77 (skipped)
# only when weston cannot start at all.
set -u
program=$1
here=$(dirname "$0")
. "$here/../../scripts/lib/xsession.sh"
. "$here/lib/card.sh"
trap xs_cleanup EXIT
screen_w=1280
screen_h=800

# popup_corner BEFORE AFTER: "X Y", relative to the photograph, of the top-left corner of what
# changed in the band of 190 pixels above the photograph: the popup's outer corner (menus and title
# bars lie above the band, the marker below it). Fails when nothing wide changed there.
popup_corner() {
    local band=190 w h x y
    read -r w h x y <<<"$(convert "$1" "$2" -compose difference -composite \
        -crop "${screen_w}x$band+0+$((photo_y - band))" +repage -threshold 2% -trim \
        -format '%w %h %X %Y' info: 2>/dev/null)"
    [ "${w:-0}" -gt 100 ] || return 1
    echo "$((${x#+} - photo_x)) $((${y#+} - band))"
}

# marker_changed SHOT: the address marker (marker_x, marker_y, marker_w and marker_h on the
# photograph) looks different from SHOT.
marker_changed() {
    xs_shot "$XS_TMP/marker.png" || return 1
    local area="${marker_w}x$marker_h+$((photo_x + marker_x))+$((photo_y + marker_y))"
    [ "$(convert "$1" "$XS_TMP/marker.png" -crop "$area" +repage -compose difference -composite \
        -threshold 2% -format '%[fx:maxima.r+maxima.g+maxima.b]' info: 2>/dev/null)" != 0 ]
}

# pin_popup: hovers the address marker and clicks it; sets corner to where its popup stands, and
# fails unless the popup stays there when an empty place of the main window is clicked.
pin_popup() {
    local before="$XS_TMP/before.png" now="$XS_TMP/now.png" pinned="$XS_TMP/pinned.png"
    xs_shot "$before" || fail "no screenshot"
    xdotool mousemove $((photo_x + marker_x + marker_w / 2)) $((photo_y + marker_y + marker_h / 2))
    shown() { xs_shot "$now" && popup_corner "$before" "$now"; }
    xs_wait 10 shown || fail "hovering the address marker opened no popup"
    xdotool click 1
    xs_wait 5 shown || fail "the popup closed when the marker was clicked"
    corner=$(popup_corner "$before" "$now")
    xs_shot "$pinned"
    # Below the photograph; the main window's activation dims the glowing marker.
    xdotool mousemove $((photo_x - 100)) $((photo_y + 260)) click 1
    xs_wait 5 marker_changed "$pinned" || fail "the click on the main window changed nothing"
    xs_shot "$now"
    [ "$(popup_corner "$before" "$now")" = "$corner" ] ||
        fail "after a click on the main window the popup is at '$(popup_corner "$before" "$now")', not $corner"
}

# Under openbox, where the popups are windows of their own.
XS_CONTEXT=openbox
card_open_board "$program"
board=$(card_board) || fail "no 600x220 photograph on the window"
read -r wid photo_x photo_y <<<"$board"
# The address marker's place on the photograph, from the accessibility bus, which only this
# session has.
rect=$(xs_place Setup 'push button' 'Base Address') || fail "no marker 'Base Address'"
read -r marker_x marker_y marker_w marker_h <<<"$rect"
marker_x=$((marker_x - photo_x))
marker_y=$((marker_y - photo_y))
pin_popup
openbox_corner=$corner
xs_cleanup
# Its buses went with it.
unset DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON

# weston's desktop is 1280 x 800 as openbox's screen was, with 40 pixels of Xvfb below it.
XS_GEOMETRY=1280x840x24
xs_start_xvfb -noreset || fail "no X server"
if ! xs_start_weston; then
    echo "SKIP: weston did not start" >&2
    exit 77
fi
XS_CONTEXT=weston
# As a desktop session has it: both displays, no platform chosen.
xs_launch env -u QT_QPA_PLATFORM DISPLAY="$XS_XWAYLAND" WAYLAND_DISPLAY="$XS_WAYLAND_DISPLAY" \
    XDG_RUNTIME_DIR="$XS_WAYLAND_DIR" "$program"

# The help window opens over the photograph, active: below weston's panel (the top 40 pixels) its
# title strip is the only thing in the highlight colour of Qt's style, with the close box at its
# right end.
shot="$XS_TMP/shot.png"
strip_box() {
    xs_shot "$shot" && convert "$shot" -crop "${screen_w}x$((screen_h - 40))+0+40" +repage \
        -fill black +opaque "rgb(48,140,198)" -fill white -opaque "rgb(48,140,198)" -trim \
        -format '%w %h %X %Y' info: 2>/dev/null
}
help_strip() { read -r w h x y <<<"$(strip_box)" && [ "$w" -gt 200 ] && [ "$h" -lt 40 ]; }
xs_wait 30 help_strip || fail "no help window with an active title strip: $(strip_box)"
xdotool mousemove $((${x#+} + w - h / 2)) $((${y#+} + 40 + h / 2)) click 1
# Out of the way, above the photograph and the band where the popup is looked for: weston draws
# the pointer into the screenshots.
xdotool mousemove $((screen_w / 2)) 100

# The photograph (600 x 220) is then all that is not white below the menus and within the
# window's edges.
board_box() {
    xs_shot "$shot" && convert "$shot" -crop "$((screen_w - 20))x$((screen_h - 140))+10+120" +repage \
        -fuzz 3% -trim -format '%w %h %X %Y' info: 2>/dev/null
}
board_alone() { read -r w h _ <<<"$(board_box)" && [ "$w" = 600 ] && [ "$h" = 220 ]; }
xs_wait 10 board_alone || fail "the help window did not close: $(board_box)"
read -r _ _ x y <<<"$(board_box)"
photo_x=$((${x#+} + 10))
photo_y=$((${y#+} + 120))

pin_popup
[ "$corner" = "$openbox_corner" ] ||
    fail "the popup stands at $corner from the photograph, under openbox at $openbox_corner"
[ -n "${E2E_SHOT:-}" ] && xs_shot "$E2E_SHOT"
echo "PASS: e2e_wayland"
