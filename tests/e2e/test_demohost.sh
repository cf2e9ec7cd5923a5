#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The demonstration host in German, as a person sees it: the header stands whole in its window,
# the windows carry the card's icon, the hint under the calibration comes back when a run ends,
# and Ctrl+Q, which File, Exit shows, ends the program.
set -u
program=$1
simdriver=$2
here=$(dirname "$0")
. "$here/../../scripts/lib/xsession.sh"
trap xs_cleanup EXIT

title='Einrichtungs-Demo'
help_title='Anleitung zum Einstellungsprogramm'
cards_title='Eingebaute TRN-36-Karten'
hint='„Starten“ liest die Kanäle zehnmal pro Sekunde bis „Stopp“.'

xs_start --a11y || fail "no X session"
LANG=de_DE.UTF-8 LC_ALL= LANGUAGE= LD_LIBRARY_PATH=$simdriver VORDRV_SIM_CARDS=2 xs_launch "$program"
xs_wait 20 xs_shown "$title" || fail "no window captioned $title"
main=$(xs_window "$title")
xs_wait 10 xs_shown "$cards_title" || fail "the cards window did not open"
xs_wait 10 xs_shown "$help_title" || fail "the help window did not open"

# Every window of the program carries an icon of its own, not the generic one.
for window in "$main" "$(xs_window "$cards_title")" "$(xs_window "$help_title")"; do
    xprop -id "$window" _NET_WM_ICON | grep -q '_NET_WM_ICON(CARDINAL) = ' ||
        fail "window $window shows no icon of the program's"
done

# With the tool windows closed, the header's text ends well inside the window on both sides.
for window_title in "$help_title" "$cards_title"; do
    xs_close "$(xs_window "$window_title")"
    xs_wait 5 xs_hidden "$window_title" || fail "$window_title did not close"
done
xs_wait 10 xs_widget "$title" label 'Einstellungsprogramm der Serie TRN-36' ||
    fail "no header label"
read -r lx ly lw lh <<<"$(xs_widget "$title" label 'Einstellungsprogramm der Serie TRN-36')"
xs_geometry "$main"
shot="$XS_TMP/header.png"
ink() {
    convert "$shot" -crop "${WIDTH}x${lh}+$X+$ly" +repage -threshold 50% -negate -trim \
        -format '%w %X' info: 2>/dev/null
}
header_drawn() { xs_shot "$shot" && read -r iw ix <<<"$(ink)" && [ "${iw:-0}" -ge 200 ]; }
xs_wait 10 header_drawn || fail "no header text"
ix=${ix#+}
[ "$ix" -ge 4 ] && [ $((WIDTH - ix - iw)) -ge 4 ] ||
    fail "the header is cut: its text spans $ix to $((ix + iw)) of the window's $WIDTH pixels"

# A run hides the hint; when Stop ends it, the hint stands again.
xs_wait 10 xs_widget "$title" label "$hint" || fail "no hint before the run"
xs_click_widget "$title" 'push button' Starten || fail "no Starten button"
hint_gone() { ! xs_widget "$title" label "$hint"; }
xs_wait 10 hint_gone || fail "the first pass did not hide the hint"
xs_wait 10 xs_widget "$title" 'push button' Stopp || fail "the button did not become Stopp"
xs_click_widget "$title" 'push button' Stopp || fail "no Stopp button"
xs_wait 10 xs_widget "$title" 'push button' Starten || fail "Stopp did not give Starten back"
xs_wait 10 xs_widget "$title" label "$hint" || fail "the hint did not come back after Stopp"

xs_activate "$main" || fail "the main window did not become active"
xdotool key ctrl+q
xs_exit_code 10 code || fail "Ctrl+Q did not end the program"
[ "$code" -eq 0 ] || fail "exit code $code"
echo "PASS: e2e_demohost"
