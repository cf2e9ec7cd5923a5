#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Shortly after start the help window opens above the main window, whose header names the model.
# Start hides the help window, "H&ow to use this program" shows it again, "&Technical Support"
# shows the support window, and both windows only hide when closed. E2E_SHOT_HELP and
# E2E_SHOT_TECH, when set, receive screenshots with each window up.
set -u
program=$1
here=$(dirname "$0")
. "$here/../../scripts/lib/xsession.sh"
. "$here/lib/card.sh"
trap xs_cleanup EXIT

help_title=$CARD_HELP_TITLE
tech_title='Technical Support'

# index_in_stack WINDOW: the window's place in the window manager's stacking order, bottom first.
index_in_stack() {
    local id=$(printf '0x%x' "$1")
    xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep -n -x -i "$id" |
        cut -d: -f1
}

# choose MENU ITEM: opens a menu of the main window with Alt and its key, then picks an item.
choose() {
    local before
    before=$(xs_program_windows setup-utility)
    xs_activate "$main" || fail "the main window did not become active"
    xdotool key --window "$main" "alt+$1"
    # The drop-down is one more visible window of the program.
    menu_open() { [ "$(xs_program_windows setup-utility)" -gt "$before" ]; }
    xs_wait 5 menu_open || fail "menu alt+$1 did not open"
    xdotool key "$2"
}

xs_start --a11y || fail "no X session"
xs_launch "$program"

xs_wait 20 xs_shown Setup || fail "no window captioned Setup"
main=$(xs_window Setup)
xs_wait 10 xs_shown "$help_title" || fail "the help window did not open by itself"
help=$(xs_window "$help_title")
above() { [ "$(index_in_stack "$help")" -gt "$(index_in_stack "$main")" ]; }
xs_wait 5 above || fail "the help window is not above the main window"

# The header: dark text in a strip at the top of the client area, centred across the window. The
# strip leaves out the window's edges, where the menu bar's own captions are.
eval "$(xdotool getwindowgeometry --shell "$main")"
shot="$XS_TMP/shot.png"
header_box() {
    convert "$shot" -crop "$((WIDTH * 3 / 5))x50+$((X + WIDTH / 5))+$((Y - 8))" +repage \
        -threshold 50% -negate -trim -format '%w %h %X' info: 2>/dev/null
}
header_shown() {
    xs_shot "$shot" && read -r hw hh hx <<<"$(header_box)" && [ "$hw" -ge 250 ] &&
        [ "$hw" -le 700 ] && [ "$hh" -ge 12 ]
}
xs_wait 10 header_shown || fail "no header text below the menu bar: $(header_box)"
hx=${hx#+}
middle=$((WIDTH / 5 + hx + hw / 2))
[ $((middle - WIDTH / 2)) -le 6 ] && [ $((WIDTH / 2 - middle)) -le 6 ] ||
    fail "header not centred: its middle at x=$middle of $WIDTH"
[ -n "${E2E_SHOT_HELP:-}" ] && cp "$shot" "$E2E_SHOT_HELP"

xs_click_widget "$help_title" 'push button' Start || fail "no Start button in the help window"
xs_wait 5 xs_hidden "$help_title" || fail "Start did not hide the help window"
# The tour it starts opens the popup of the first marker.
xs_wait 10 xs_shown 'Base Address' || fail "Start opened no \"Base Address\" popup"
xs_exited && fail "the program ended after Start"

choose h o
xs_wait 5 xs_shown "$help_title" || fail "\"How to use this program\" did not show the help window"

choose h t
xs_wait 5 xs_shown "$tech_title" || fail "\"Technical Support\" did not show the support window"
tech=$(xs_window "$tech_title")
xs_shot "$shot"
[ -n "${E2E_SHOT_TECH:-}" ] && cp "$shot" "$E2E_SHOT_TECH"

# The close boxes only hide the windows; the menu brings them back.
xs_close "$tech"
xs_close "$help"
xs_wait 5 xs_hidden "$tech_title" || fail "the support window did not close"
xs_wait 5 xs_hidden "$help_title" || fail "the help window did not close"
xs_exited && fail "the program ended when its tool windows closed"
choose h t
xs_wait 5 xs_shown "$tech_title" || fail "the support window did not come back"

choose f e
xs_exit_code 10 code || fail "program still running after File, Exit"
[ "$code" -eq 0 ] || fail "exit code $code"
echo "PASS: e2e_helpwindow"
