#!/usr/bin/env bash
# The board tour as a user meets it: hovering the address marker opens its popup "Base Address"
# and leaving closes it; a click pins it and checks its "&Settings" entry; Next moves on to
# "Pull Up/Down"; Done closes that one and its rings go dark again.
set -u
program=$1
here=$(dirname "$0")
. "$here/xsession.sh"
trap xs_cleanup EXIT

xs_open_board "$program"
shot="$XS_TMP/shot.png"

# Screen pixel at a place of the photograph.
pixel_at() { xs_shot "$shot" && xs_pixel "$shot" $((photo_x + $1)) $((photo_y + $2)); }
# A pixel on the ring of the address marker (43 x 26 at 438, 108) and of the first pull-up
# marker (17 x 119 at 7, 37).
base_ring=(477 121)
pull_ring=(22 96)
base_rest=$(pixel_at "${base_ring[@]}")
pull_rest=$(pixel_at "${pull_ring[@]}")

# The client area of a window on the screen: sets <prefix>X, Y, WIDTH and HEIGHT. xwininfo, since
# xdotool counts the window manager's title bar twice.
client_geometry() {
    eval "$(xwininfo -id "$1" | awk -v p="$2" '
        /Absolute upper-left X/ { print p "X=" $NF }
        /Absolute upper-left Y/ { print p "Y=" $NF }
        /^ *Width:/ { print p "WIDTH=" $NF }
        /^ *Height:/ { print p "HEIGHT=" $NF }')"
}

shown() { xdotool search --onlyvisible --name "^$1\$"; }
hidden() { ! shown "$1"; }

xdotool mousemove $((photo_x + 459)) $((photo_y + 121))
xs_wait 10 shown 'Base Address' || fail "hovering the address marker opened no 'Base Address' window"
lit() { [ "$(pixel_at "${base_ring[@]}")" != "$base_rest" ]; }
xs_wait 5 lit || fail "the address marker did not light ($base_rest)"

xdotool mousemove $((photo_x + 300)) $((photo_y + 260))
xs_wait 10 hidden 'Base Address' || fail "moving away did not close 'Base Address'"

xdotool mousemove $((photo_x + 459)) $((photo_y + 121))
xs_wait 10 shown 'Base Address' || fail "hovering again opened no 'Base Address' window"
xdotool click 1
xdotool mousemove $((photo_x + 300)) $((photo_y + 260))
popup=$(shown 'Base Address' | head -n 1)

# The check mark: the "&Settings" drop-down's first entry has dark pixels where the others
# have none. Opening the menu also shows that the popup stayed open meanwhile.
client_geometry "$wid" M_
xdotool mousemove $((M_X + 60)) $((M_Y + 8)) click 1
dropdown_open() { [ "$(xdotool search --onlyvisible --class setup-utility | wc -l)" -ge 3 ]; }
xs_wait 5 dropdown_open || fail "the Settings menu did not open, or 'Base Address' closed"
dropdown=""
for w in $(xdotool search --onlyvisible --class setup-utility); do
    [ "$w" = "$wid" ] || [ "$w" = "$popup" ] || dropdown=$w
done
client_geometry "$dropdown" DD_
xs_shot "$shot"
ink() {
    convert "$shot" -crop "22x20+$DD_X+$((DD_Y + $1))" +repage -colorspace gray \
        -threshold 50% -negate -format '%[fx:int(1000*mean)]' info:
}
checked=$(ink 2)
unchecked=$(ink 24)
[ "$checked" -gt $((unchecked + 20)) ] ||
    fail "no check mark on 'Base Address' (ink $checked against $unchecked)"
xdotool key Escape
menu_closed() { [ "$(xdotool search --onlyvisible --class setup-utility | wc -l)" -le 2 ]; }
xs_wait 5 menu_closed || fail "the Settings menu did not close"
shown 'Base Address' >/dev/null || fail "'Base Address' closed although it was pinned"

# Client-area coordinates of a popup's buttons: Next in the middle, Done at the right.
click_button() {
    client_geometry "$1" P_
    local bx
    if [ "$2" = next ]; then bx=$(((P_WIDTH - 58) / 2 + 29)); else bx=$((P_WIDTH - 64 + 29)); fi
    xdotool mousemove $((P_X + bx)) $((P_Y + P_HEIGHT - 44 + 12)) click 1
}
click_button "$popup" next
xs_wait 10 shown 'Pull Up/Down' || fail "Next opened no 'Pull Up/Down' window"
xs_wait 5 hidden 'Base Address' || fail "Next left 'Base Address' open"
pull_lit() { [ "$(pixel_at "${pull_ring[@]}")" != "$pull_rest" ]; }
xs_wait 5 pull_lit || fail "the pull-up markers did not light"

click_button "$(shown 'Pull Up/Down' | head -n 1)" done
xs_wait 10 hidden 'Pull Up/Down' || fail "Done did not close 'Pull Up/Down'"
pull_dark() { [ "$(pixel_at "${pull_ring[@]}")" = "$pull_rest" ]; }
base_dark() { [ "$(pixel_at "${base_ring[@]}")" = "$base_rest" ]; }
xs_wait 5 pull_dark || fail "the pull-up rings stayed lit: $(pixel_at "${pull_ring[@]}") against $pull_rest"
base_dark || fail "the address ring stayed lit: $(pixel_at "${base_ring[@]}") against $base_rest"
[ -n "${E2E_SHOT:-}" ] && xs_shot "$E2E_SHOT"
echo "PASS: e2e_boardtour"
