#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Where the support windows open. "Technical Support" opens centred over the main window and
# below its menu bar, in English at 100 % and in German and Japanese at 200 % of 1280 x 800; the
# demonstration host's cards window, which the window manager places, stands where it was each
# time it is shown again.
set -u
utility=$1
demo=$2
simdriver=$3
here=$(dirname "$0")
. "$here/../../scripts/lib/xsession.sh"
. "$here/lib/card.sh"
trap xs_cleanup EXIT

# framed WINDOW PREFIX: sets PREFIX X, Y, WIDTH and HEIGHT to the window with its frame, and
# PREFIX TOP to the frame's height above the window.
framed() {
    local left right top bottom
    xs_geometry "$1" "$2"
    read -r left right top bottom <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
    eval "${2}X=\$((${2}X - left)) ${2}Y=\$((${2}Y - top)) ${2}TOP=$top"
    eval "${2}WIDTH=\$((${2}WIDTH + left + right)) ${2}HEIGHT=\$((${2}HEIGHT + top + bottom))"
}

xs_start --a11y || fail "no X session"

# support_window MAIN TITLE LOCALE SCALE: starts the settings program, opens Help, Technical
# Support with the keys, and checks where the window titled TITLE stands.
support_window() {
    XS_CONTEXT="$3 at $4"
    LANG=$3 LC_ALL= LANGUAGE= QT_SCALE_FACTOR=$4 xs_launch "$utility"
    xs_wait 20 xs_shown "$1" || fail "no main window"
    local main tech
    main=$(xs_window "$1")
    xs_wait 10 xs_maximised "$main" || fail "the main window is not maximised"
    xs_wait 10 xs_widget "$1" 'menu bar' || fail "no menu bar"
    local mx my mw mh
    read -r mx my mw mh <<<"$(xs_widget "$1" 'menu bar')"
    # The help window opens by itself; the support window is the one asked for.
    help_open() { [ "$(xs_program_windows setup-utility)" -ge 2 ]; }
    xs_wait 10 help_open || fail "the help window did not open"
    xs_activate "$main" || fail "the main window did not become active"
    xdotool key --window "$main" alt+h
    sleep 0.1
    menu_open() { [ "$(xs_program_windows setup-utility)" -ge 3 ]; }
    xs_wait 5 menu_open || fail "the Help menu did not open"
    xdotool key t
    xs_wait 10 xs_shown "$2" || fail "no window titled $2"
    tech=$(xs_window "$2")
    framed "$main" M_
    # The window manager may still be placing it: wait until it stands still.
    local before=
    settled() {
        framed "$tech" T_
        local now="$T_X $T_Y $T_WIDTH $T_HEIGHT"
        [ "$now" = "$before" ] || { before=$now; return 1; }
    }
    xs_wait 5 settled
    [ "$T_Y" -ge $((my + mh)) ] ||
        fail "the support window's top at $T_Y covers the menu bar, which ends at $((my + mh))"
    # Placed before the window manager framed it, as the help window is: its centre may lie
    # lower by up to half its title bar.
    local dx=$((T_X + T_WIDTH / 2 - M_X - M_WIDTH / 2)) dy=$((T_Y + T_HEIGHT / 2 - M_Y - M_HEIGHT / 2))
    [ "${dx#-}" -le 2 ] && [ "$dy" -ge -2 ] && [ "$dy" -le $((T_TOP / 2 + 2)) ] ||
        fail "the support window is not centred over the main window: off by $dx, $dy"
    # The window manager closes the main window, and with it the program.
    xs_close "$main"
    xs_exit_code 10 code || fail "the program did not end"
}

support_window Setup 'Technical Support' C.UTF-8 1
support_window Einrichtung 'Technischer Support' de_DE.UTF-8 2
support_window セットアップ 'テクニカルサポート' ja_JP.UTF-8 2

XS_CONTEXT="the demonstration host"
LD_LIBRARY_PATH=$simdriver VORDRV_SIM_CARDS=2 xs_launch "$demo"
cards_title='TRN-36 Cards installed'
xs_wait 20 xs_shown 'Setup Demo' || fail "no window captioned Setup Demo"
main=$(xs_window 'Setup Demo')
xs_wait 10 xs_shown "$cards_title" || fail "the cards window did not open"
card_close_help
cards=$(xs_window "$cards_title")
xs_geometry "$cards" FIRST_
for round in 1 2 3; do
    xs_activate "$cards" || fail "the cards window did not become active"
    xdotool key Escape
    xs_wait 5 xs_hidden "$cards_title" || fail "Esc did not hide the cards window"
    xs_activate "$main" || fail "the main window did not become active"
    xdotool key alt+f
    file_open() { [ "$(xs_program_windows setup-demo)" -ge 2 ]; }
    xs_wait 5 file_open || fail "the File menu did not open"
    xdotool key Return
    xs_wait 5 xs_shown "$cards_title" || fail "the cards window did not come back"
    cards=$(xs_window "$cards_title")
    same_place() { xs_geometry "$cards" && [ "$X $Y" = "$FIRST_X $FIRST_Y" ]; }
    xs_wait 5 same_place ||
        fail "shown again (round $round), the cards window stands at $X, $Y, not $FIRST_X, $FIRST_Y"
done
xs_close "$main"
xs_exit_code 10 code || fail "the demonstration host did not end"
echo "PASS: e2e_windowplaces"
