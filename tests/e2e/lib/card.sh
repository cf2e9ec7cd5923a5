# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# What the real-window tests know of the programs built on the kit and of this card's program in
# particular: the kit's help window, the card photograph on the main window "Setup", its markers,
# and how the address switch drawing shows an address. Sourced after scripts/lib/xsession.sh; its
# functions print their results.

# The kit's help window, which every program built on it shows shortly after start.
CARD_HELP_TITLE='Instructions for Settings utility'

# card_close_help: waits for the help window, which shows itself shortly after start, to come up
# and take the activation, as a user sees it, and has the window manager close it (Enter or
# Escape in it would start the tour). Closed before the program has taken the activation it asked
# for, the window would take it while hidden, which moves its focus off Start. Fails the test,
# naming what did not happen.
card_close_help() {
    local active help
    if ! xs_wait 10 xs_shown "$CARD_HELP_TITLE"; then
        active=$(xdotool getactivewindow getwindowname 2>/dev/null)
        fail "the help window did not open (the active window: '${active:-none}')"
    fi
    help=$(xs_window "$CARD_HELP_TITLE")
    xs_activate "$help" || fail "the help window did not become active"
    xs_close "$help" || fail "could not ask the window manager to close the help window"
    xs_wait 10 xs_hidden "$CARD_HELP_TITLE" || fail "the help window did not close when the window manager asked it to"
}

# card_find_photo WINDOW: waits for the card photograph, 600 x 220, below the window's menu bar
# (everything there that is not white) and prints its top-left corner on the screen, "X Y".
card_find_photo() {
    local menu=40 shot="$XS_TMP/photo-search.png" X Y WIDTH HEIGHT SCREEN WINDOW pw ph px py
    eval "$(xdotool getwindowgeometry --shell "$1")"
    found() {
        xs_shot "$shot" || return 1
        read -r pw ph px py <<<"$(convert "$shot" -crop "${WIDTH}x$((HEIGHT - menu))+$X+$((Y + menu))" \
            +repage -fuzz 3% -trim -format '%w %h %X %Y' info:)"
        [ "$pw" = 600 ] && [ "$ph" = 220 ]
    }
    xs_wait 20 found || return 1
    echo "$((X + ${px#+})) $((Y + menu + ${py#+}))"
}

# card_open_board PROGRAM...: starts the session (with the accessibility bus) and the program,
# waits for its "Setup" window and closes the help window, as a user starting a tour; fails the
# test when any of it does not happen. card_board then tells where things are.
card_open_board() {
    xs_start --a11y || fail "no X session"
    xs_launch "$@"
    xs_wait 20 xs_shown Setup || fail "no window captioned Setup"
    card_close_help
}

# card_board: prints "WINDOW PHOTO_X PHOTO_Y", the main window and the photograph's top-left corner
# on the screen.
card_board() {
    local window photo
    window=$(xs_window Setup) && [ -n "$window" ] || return 1
    photo=$(card_find_photo "$window") || return 1
    echo "$window $photo"
}

# card_hover_marker NAME [--index N]: moves the mouse onto the middle of a marker of the main window
# "Setup". Markers are push buttons named by their title; the linked markers of a group share it,
# and --index picks one of them in the order of the accessibility tree. card_click_marker clicks
# it.
card_hover_marker() { xs_point_widget Setup 'push button' "$@"; }
card_click_marker() { card_hover_marker "$@" && xdotool click 1; }

# The address switch drawing shows seven rockers side by side, for the address lines A9 (at the
# left) down to A3; card_rocker_is_one says how a rocker reads.
CARD_ROCKERS=7
CARD_ROCKER_FIRST_LINE=9

# card_rocker_is_one SHOT X Y W H K: the K-th rocker (from the left) of the drawing at X Y W H
# reads one. The drawing is upside down: a rocker set to one is white at half its height.
card_rocker_is_one() {
    local shot=$1 x=$2 y=$3 w=$4 h=$5 k=$6
    [ "$(xs_pixel "$shot" $((x + (2 * k + 1) * w / (2 * CARD_ROCKERS))) $((y + h / 2)))" = "255 255 255" ]
}

# card_switch_address WINDOW SHOT: prints, in upper-case hexadecimal, the address that the DIP
# switch drawing ("Address switch") in the "Base Address" popup WINDOW shows, read from a new
# screenshot SHOT.
card_switch_address() {
    local rect x y w h k address=0
    rect=$(xs_place "$(xdotool getwindowname "$1")" filler 'Address switch') || return 1
    read -r x y w h <<<"$rect"
    xs_shot "$2" || return 1
    for ((k = 0; k < CARD_ROCKERS; k++)); do
        card_rocker_is_one "$2" "$x" "$y" "$w" "$h" "$k" &&
            address=$((address | 1 << (CARD_ROCKER_FIRST_LINE - k)))
    done
    printf '%X\n' "$address"
}

# card_open_on_weston PROGRAM: starts Xvfb (1280 x 840: weston's 1280 x 800 desktop with 40 pixels
# of Xvfb below it), the accessibility bus and weston, and the program on weston as a Wayland
# client, where the help window and the popups are sub-windows of the main window. Exits 77
# (skipped) only when weston cannot start at all; fails the test when the rest does not start.
card_open_on_weston() {
    XS_GEOMETRY=1280x840x24
    xs_start_xvfb -noreset || fail "no X server"
    xs_start_a11y || fail "no accessibility bus"
    if ! xs_start_weston; then
        echo "SKIP: weston did not start" >&2
        exit 77
    fi
    xs_launch env -u QT_QPA_PLATFORM DISPLAY="$XS_XWAYLAND" WAYLAND_DISPLAY="$XS_WAYLAND_DISPLAY" \
        XDG_RUNTIME_DIR="$XS_WAYLAND_DIR" "$1"
}

# card_weston_offset: waits for the help window of the program card_open_on_weston started and
# prints "DX DY", what to add to the program's coordinates for the X screen's. The help window's
# title strip, the only thing below weston's panel (the top 40 pixels) in the highlight colour of
# Qt's style, stands 1 pixel within the help frame.
card_weston_offset() {
    local w h x y hx hy
    xs_wait 30 card_help_frame || { echo "no frame named '$CARD_HELP_TITLE' in Setup" >&2; return 1; }
    xs_wait 30 card_help_strip || { echo "no help window with an active title strip" >&2; return 1; }
    read -r hx hy _ <<<"$(card_help_frame)" || return 1
    echo "$((${x#+} - hx - 1)) $((${y#+} + 40 - hy - 1))"
}
card_help_frame() { /usr/bin/python3 "$XS_LIB/a11y.py" rect Setup frame "$CARD_HELP_TITLE"; }
# Sets the caller's w h x y to the title strip's box on a new screenshot.
card_help_strip() {
    local shot="$XS_TMP/weston-offset.png" colour='rgb(48,140,198)'
    xs_shot "$shot" && read -r w h x y <<<"$(convert "$shot" -crop "1280x760+0+40" +repage \
        -fill black +opaque "$colour" -fill white -opaque "$colour" -trim \
        -format '%w %h %X %Y' info: 2>/dev/null)" && [ "$w" -gt 200 ] && [ "$h" -lt 40 ]
}

# The focus ring the kit's style draws around the widget that has the keys.
CARD_RING_COLOUR='rgb(37,108,152)'

# card_ring_share SHOT X Y W H: takes a new screenshot SHOT and prints how much, in thousandths,
# of the 2-pixel band along the inside of the edges of the screen rectangle X Y W H is in the
# focus ring's colour.
card_ring_share() {
    local shot=$1 x=$2 y=$3 w=$4 h=$5
    xs_shot "$shot" || return 1
    convert "$shot" -crop "${w}x$h+$x+$y" +repage -fill black -opaque white \
        -fill white -opaque "$CARD_RING_COLOUR" -fill black +opaque white \
        -draw "rectangle 2,2 $((w - 3)),$((h - 3))" \
        -format "%[fx:int(1000 * mean * $w * $h / (4 * ($w + $h - 4)))]" info:
}

# card_ring_sides SHOT X Y W H: as card_ring_share, but for each side of the band on its own,
# "top T bottom B left L right R": a failure's message then tells a missing side from a ring that
# stands a pixel away from where the accessibility bus puts the widget.
card_ring_sides() {
    local shot=$1 x=$2 y=$3 w=$4 h=$5 side geometry out=''
    xs_shot "$shot" || return 1
    for side in top bottom left right; do
        case $side in
        top) geometry="${w}x2+$x+$y" ;;
        bottom) geometry="${w}x2+$x+$((y + h - 2))" ;;
        left) geometry="2x$h+$x+$y" ;;
        right) geometry="2x$h+$((x + w - 2))+$y" ;;
        esac
        out+="$side $(convert "$shot" -crop "$geometry" +repage -fill white -opaque "$CARD_RING_COLOUR" \
            -fill black +opaque white -format '%[fx:int(1000 * mean)]' info:) "
    done
    echo "${out% }"
}
