#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# test_analogcard.sh PROGRAM FORM PHOTO: the example program of the AIO-8 on the simulated driver
# library. Its rings show the three colours over the photograph, each of its three marker menus
# opens a popup, the cards window lists the simulated cards, and Start runs calibration passes.
# Markers are placed by the example's form description over the photograph found on screen;
# buttons and fields are found on the accessibility bus.
set -u
program=$1
form=$2
photo=$3
here=$(dirname "$0")
. "$here/../../scripts/lib/xsession.sh"
. "$here/lib/card.sh"
trap xs_cleanup EXIT

# form_rect NAME: Left, Top, Width and Height of the object NAME in the form description.
form_rect() {
    awk -v name="$1" '
        $1 == "object" { sub(":", "", $2); inside = ($2 == name); next }
        $1 == "end" { inside = 0 }
        inside && ($1 == "Left" || $1 == "Top" || $1 == "Width" || $1 == "Height") { v[$1] = $3 }
        END { print v["Left"], v["Top"], v["Width"], v["Height"] }' "$form"
}
primary() { xclip -o -selection primary 2>/dev/null; }
windows() { xs_program_windows analog-setup 2>/dev/null; }
# window_of TITLE: the shown window of that title. A search now and then fails while windows come
# and go, so it is repeated.
window_of() {
    local id
    window_id() { id=$(xs_window "$1" 2>/dev/null) && [ -n "$id" ]; }
    xs_wait 10 window_id "$1" && echo "$id"
}

xs_start --a11y || fail "no X session"
xs_launch "$program"
main_title='AIO-8 Setup'
xs_wait 20 xs_shown "$main_title" || fail "no window captioned $main_title"
main=$(window_of "$main_title") || fail "no window captioned $main_title"
# Away from the markers, so that none opens its popup.
xdotool mousemove 0 0

cards_title='AIO-8 Cards installed'
xs_wait 10 xs_shown "$cards_title" || fail "the cards window did not open"
cards=$(window_of "$cards_title") || fail "the cards window went away"
card_close_help

xs_activate "$cards" || fail "the cards window did not become active"
xs_wait 10 xs_widget "$cards_title" text || fail "no memo in the cards window"
read -r x y _ _ <<<"$(xs_widget "$cards_title" text)"
xdotool mousemove $((x + 60)) $((y + 8)) click --repeat 3 1
xdotool key ctrl+a
two_cards() { [ "$(primary | grep -c '^AIO-8 #[01] at 3[02]0h, IRQ [0-9]*$')" = 2 ]; }
xs_wait 5 two_cards || fail "the cards window does not list two cards: '$(primary)'"
xdotool key Escape
xs_wait 5 xs_hidden "$cards_title" || fail "Esc did not hide the cards window"
xdotool mousemove 0 0

# The photograph: below the header label and left of the calibration readings, all that is not
# white. The menu bar lies above the board image's Top, the header label within it.
xs_geometry "$main"
read -r _ board_top _ board_height <<<"$(form_rect BoardImage1)"
photo_box() {
    convert "$XS_TMP/shot.png" -crop "632x$((board_height + 40))+$X+$((Y + board_top))" +repage \
        -fuzz 3% -trim -format '%w %h %X %Y' info:
}
found() { xs_shot "$XS_TMP/shot.png" && read -r pw ph px py <<<"$(photo_box)" && [ "$pw $ph" = "600 220" ]; }
xs_wait 20 found || fail "no 600x220 photograph on the window: $(photo_box)"
photo_x=$((X + ${px#+}))
photo_y=$((Y + board_top + ${py#+}))
[ -n "${E2E_SHOT_DIR:-}" ] && mkdir -p "$E2E_SHOT_DIR" && cp "$XS_TMP/shot.png" "$E2E_SHOT_DIR/analog-card.png"

# ring MARKER: the mean change each ring makes to red, green and blue over the marker.
mean() { convert "$1" -crop "$2" +repage -format '%[fx:255*mean.r] %[fx:255*mean.g] %[fx:255*mean.b]' info:; }
ring() {
    local l t w h
    read -r l t w h <<<"$(form_rect "$1")"
    read -r sr sg sb <<<"$(mean "$XS_TMP/shot.png" "${w}x$h+$((photo_x + l))+$((photo_y + t))")"
    read -r pr pg pb <<<"$(mean "$photo" "${w}x$h+$l+$t")"
    awk -v r="$sr" -v g="$sg" -v b="$sb" -v R="$pr" -v G="$pg" -v B="$pb" \
        'BEGIN { printf "%d %d %d\n", r - R, g - G, b - B }'
}
# colour: which ring colour the change is.
colour() {
    awk '{ r = $1; g = $2; b = $3
           if (b - r > 3 && b - g > 3) print "blue"
           else if (r - g > 3 && r - b > 3) print "red"
           else if (r - b > 3 && g - b > 3) print "yellow"
           else print "none" }'
}
for pair in BaseMarker:yellow InRangeMarker:yellow OffsetMarker:red GainMarker:red \
    ChannelMarker:blue ConnectorMarker:blue; do
    marker=${pair%%:*}
    change=$(ring "$marker")
    [ "$(colour <<<"$change")" = "${pair#*:}" ] ||
        fail "$marker's ring is not ${pair#*:} (change in red, green, blue: $change)"
done

# Each marker menu opens a drop-down; an entry's letter opens its popup.
for entry in 's:a:Base Address' 'c:o:Offset and Gain' 'o:i:Input Channels'; do
    IFS=: read -r menu letter popup <<<"$entry"
    xs_activate "$main" || fail "the main window did not become active"
    before=$(windows)
    xdotool key "alt+$menu"
    opened() { [ "$(windows)" -gt "$before" ]; }
    xs_wait 5 opened || fail "the menu of alt+$menu did not open"
    xdotool key "$letter"
    xs_wait 10 xs_shown "$popup" || fail "alt+$menu, $letter did not open the popup $popup"
    xs_close "$(window_of "$popup")"
    xs_wait 5 xs_hidden "$popup" || fail "the popup $popup did not close"
done

# File's first entry shows the cards window again.
xs_activate "$main" || fail "the main window did not become active"
before=$(windows)
xdotool key alt+f
opened() { [ "$(windows)" -gt "$before" ]; }
xs_wait 5 opened || fail "the File menu did not open"
xdotool key Return
xs_wait 5 xs_shown "$cards_title" || fail "Display AIO-8 Cards Installed did not show the cards window"
xs_activate "$(window_of "$cards_title")" || fail "the cards window did not become active"
xdotool key Escape
xs_wait 5 xs_hidden "$cards_title" || fail "the cards window did not hide"

# A calibration run: Start, then every line of the readings holds a voltage.
xs_activate "$main" || fail "the main window did not become active"
xs_click_widget "$main_title" 'push button' Start || fail "no Start button in the main window"
read -r mx my mw _ <<<"$(xs_widget "$main_title" text)"
readings() {
    xdotool mousemove $((mx + mw / 3)) $((my + 20)) click 1 key ctrl+a
    [ "$(primary | grep -cE '^Channel [0-7]	-?[0-9]\.[0-9]{3} V$')" = 8 ]
}
xs_wait 10 readings || fail "the calibration run wrote no readings: '$(primary)'"
[ -n "${E2E_SHOT_DIR:-}" ] && xs_shot "$XS_TMP/run.png" && cp "$XS_TMP/run.png" "$E2E_SHOT_DIR/analog-calibration.png"

xs_close "$main"
xs_exit_code 10 code || fail "program still running after closing its window"
[ "$code" -eq 0 ] || fail "exit code $code"
echo "PASS: kit_example"
