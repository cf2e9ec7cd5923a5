#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The demonstration host with the simulated driver library on the library path: the cards window
# lists the simulated cards, Start writes "Channel n" lines, and with a failed card simulated the
# total-failure prompt appears and its default answer, Cancel, gives the button "Start" back.
set -u
program=$1
here=$(dirname "$0")
. "$here/../../scripts/lib/xsession.sh"
. "$here/lib/card.sh"
trap xs_cleanup EXIT

# keep_shot FILE NAME: keeps a screenshot where E2E_SHOT_DIR says, if it says.
keep_shot() {
    [ -n "${E2E_SHOT_DIR:-}" ] && mkdir -p "$E2E_SHOT_DIR" && cp "$1" "$E2E_SHOT_DIR/$2"
    return 0
}

primary() { xclip -o -selection primary 2>/dev/null; }

xs_start --a11y || fail "no X session"
xs_launch "$program"

xs_wait 20 xs_shown 'Setup Demo' || fail "no window captioned Setup Demo"
main=$(xs_window 'Setup Demo')
cards_title='TRN-36 Cards installed'
xs_wait 10 xs_shown "$cards_title" || fail "the cards window did not open"
cards=$(xs_window "$cards_title")

card_close_help

# A triple click on the cards window's memo selects its first line.
xs_activate "$cards" || fail "the cards window did not become active"
xs_wait 10 xs_widget "$cards_title" text || fail "no memo in the cards window"
read -r x y _ _ <<<"$(xs_widget "$cards_title" text)"
xdotool mousemove $((x + 60)) $((y + 8)) click --repeat 3 1
first_line() { [ "$(primary)" = "Card 0: ID 0036 at 300h, IRQ 5" ]; }
xs_wait 5 first_line || fail "the cards window's first line reads '$(primary)'"
xdotool key ctrl+a
all_cards() { [ "$(primary | grep -c '^Card [0-2]: ID 0036 at 3[024]0h, IRQ [5-7]$')" = 3 ]; }
xs_wait 5 all_cards || fail "the cards window does not list three cards: '$(primary)'"
xs_shot "$XS_TMP/cards.png"
keep_shot "$XS_TMP/cards.png" cards.png

# Esc presses Close, which hides the window; the first entry of the File menu shows it again.
xdotool key Escape
xs_wait 5 xs_hidden "$cards_title" || fail "Esc did not hide the cards window"
xs_activate "$main" || fail "the main window did not become active"
xdotool key alt+f
# The drop-down is a second visible window of the program.
file_open() { [ "$(xs_program_windows setup-demo)" -ge 2 ]; }
xs_wait 5 file_open || fail "the File menu did not open"
xdotool key Return
xs_wait 5 xs_shown "$cards_title" || fail "Display TRN-36 Cards Installed did not show the cards window"

# The main window: below its menu bar the client area is white.
xs_activate "$main" || fail "the main window did not become active"
xs_geometry "$main" O_
xs_shot "$XS_TMP/main.png"
white=$(convert "$XS_TMP/main.png" -crop "1x80+$((O_X + 4))+$O_Y" +repage -depth 8 txt:- |
    awk -F'[,:]' '/#FFFFFF/ { print $2; exit }')
[ -n "$white" ] || fail "no white client area below the menu bar"

# Its memo and its Start button, where the program has them.
xs_wait 10 xs_widget 'Setup Demo' 'push button' Start || fail "no Start button in the main window"
read -r bx by bw bh <<<"$(xs_widget 'Setup Demo' 'push button' Start)"
read -r mx my mw mh <<<"$(xs_widget 'Setup Demo' text)"
memo_x=$((mx + mw / 3))
memo_mid=$((my + mh / 2))
button_x=$((bx + bw / 2))
button_y=$((by + bh / 2))

# button_crop FILE: the Start button as shown now.
button_crop() {
    xs_shot "$XS_TMP/now.png" && convert "$XS_TMP/now.png" -crop "${bw}x$bh+$bx+$by" +repage "$1"
}
same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }
# focus_memo: the focus and the mouse in the memo, so the button shows neither.
focus_memo() { xdotool mousemove "$memo_x" "$memo_mid" click 1; }
# steady_crop FILE: a crop of the button that two shots agree on.
steady_crop() { button_crop "$1" && button_crop "$XS_TMP/again.png" && same_picture "$1" "$XS_TMP/again.png"; }
focus_memo
xs_wait 5 steady_crop "$XS_TMP/start.png" || fail "the Start button does not settle"

xdotool mousemove "$button_x" "$button_y" click 1
channel_line() {
    xdotool mousemove "$memo_x" "$memo_mid" click --repeat 3 1
    primary | grep -Eq "^Channel [0-7]	$1\$"
}
xs_wait 10 channel_line '[0-9]+ counts, -?[0-9]\.[0-9]{3} V' || fail "no calibration reading in the memo: '$(primary)'"
focus_memo
changed() { button_crop "$XS_TMP/stop.png" && ! same_picture "$XS_TMP/start.png" "$XS_TMP/stop.png"; }
xs_wait 5 changed || fail "the button did not change while running"
xs_shot "$XS_TMP/running.png"
keep_shot "$XS_TMP/running.png" calibration.png

# A failed card: every channel fails and the run stops on the prompt.
xdotool key alt+s
box_title='Total A/D failure'
xs_wait 10 xs_shown "$box_title" || fail "no total-failure prompt"
xs_shot "$XS_TMP/prompt.png"
keep_shot "$XS_TMP/prompt.png" failure-prompt.png
xs_activate "$(xs_window "$box_title")" || fail "the prompt did not become active"
# Cancel is the default answer.
xdotool key Return
xs_wait 5 xs_hidden "$box_title" || fail "the prompt did not close"
xs_activate "$main" || fail "the main window did not become active"
xs_wait 5 channel_line 'no response' || fail "the failed pass wrote '$(primary)'"
focus_memo
restored() { button_crop "$XS_TMP/after.png" && same_picture "$XS_TMP/start.png" "$XS_TMP/after.png"; }
xs_wait 5 restored || fail "Cancel did not give the button its Start caption back"

# The button starts a run again, and with the card back the readings return.
xdotool key alt+s
xdotool mousemove "$button_x" "$button_y" click 1
xs_wait 10 channel_line '[0-9]+ counts, -?[0-9]\.[0-9]{3} V' || fail "Start after Cancel ran no pass: '$(primary)'"

xs_close "$main"
xs_exit_code 10 code || fail "program still running after closing its window"
[ "$code" -eq 0 ] || fail "exit code $code"
echo "PASS: e2e_demo"
