#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program opens its maximised "Setup" window with the photograph, and "&File", "&Exit" ends it
# with exit code 0.
set -u
program=$1
here=$(dirname "$0")
. "$here/../../scripts/lib/xsession.sh"
. "$here/lib/card.sh"
trap xs_cleanup EXIT

xs_start || fail "no X session"
xs_launch "$program"

xs_wait 20 xs_shown Setup || fail "no window captioned Setup; windows: $(xdotool search --name '.' getwindowname %@ 2>&1 | tr '\n' '|')"
wid=$(xs_window Setup)

xs_wait 10 xs_maximised "$wid" || fail "window is not maximised: $(xprop -id "$wid" _NET_WM_STATE)"

# The help window opens by itself shortly after start; closing it uncovers the photograph.
card_close_help

# The photograph is centred on the window: below the menu bar, everything that is not white is
# the photograph itself, at its natural size, about the window's middle.
eval "$(xdotool getwindowgeometry --shell "$wid")"
shot="$XS_TMP/shot.png"
menu=40
photo_box() {
    convert "$shot" -crop "${WIDTH}x$((HEIGHT - menu))+$X+$((Y + menu))" +repage \
        -fuzz 3% -trim -format '%w %h %X %Y' info:
}
board_shown() {
    xs_shot "$shot" && read -r pw ph px py <<<"$(photo_box)" && [ "$pw" = 600 ] && [ "$ph" = 220 ]
}
xs_wait 20 board_shown || fail "no 600x220 photograph below the menu bar: $(photo_box)"
px=${px#+}
py=${py#+}
centre_x=$((px + 300))
centre_y=$((menu + py + 110))
[ $((centre_x - WIDTH / 2)) -le 4 ] && [ $((WIDTH / 2 - centre_x)) -le 4 ] ||
    fail "photograph not centred across: its middle at x=$centre_x of $WIDTH"
[ $((centre_y - HEIGHT / 2)) -le 40 ] && [ $((HEIGHT / 2 - centre_y)) -le 40 ] ||
    fail "photograph not centred down: its middle at y=$centre_y of $HEIGHT"
# Within the frame along its edge that shows the photograph has the keys.
convert "$shot" -crop "596x216+$((X + px + 2))+$((Y + menu + py + 2))" +repage "$XS_TMP/photo.png"
convert "$here/../../app/resources/card.jpg" -crop 596x216+2+2 +repage "$XS_TMP/card.png"
rmse=$(compare -metric RMSE "$XS_TMP/photo.png" "$XS_TMP/card.png" null: 2>&1 |
    sed 's/.*(\(.*\)).*/\1/')
# The markers' rings tint parts of it.
awk -v e="$rmse" 'BEGIN { exit !(e < 0.05) }' || fail "the picture shown is not the card photograph (RMSE $rmse)"
[ -n "${E2E_SHOT:-}" ] && cp "$shot" "$E2E_SHOT"

xs_activate "$wid" || fail "the main window did not become active"
xdotool key --window "$wid" alt+f
# The drop-down is a second visible window of the program.
menu_open() { [ "$(xs_program_windows setup-utility)" -ge 2 ]; }
xs_wait 5 menu_open || fail "File menu did not open"
xdotool key e

xs_exit_code 10 code || fail "program still running after File, Exit"
[ "$code" -eq 0 ] || fail "exit code $code"
echo "PASS: e2e_mainwindow"
