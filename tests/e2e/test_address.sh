#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The base-address entry as a user meets it: in the pinned "Base Address" popup the switch first
# shows 200; typing 2c3 and Enter turns the field into 2C0 and the switch into that address.
set -u
program=$1
here=$(dirname "$0")
. "$here/../../scripts/lib/xsession.sh"
. "$here/lib/card.sh"
trap xs_cleanup EXIT

card_open_board "$program"
board=$(card_board) || fail "no 600x220 photograph on the window"
read -r wid photo_x photo_y <<<"$board"
shot="$XS_TMP/shot.png"

# Hover the address marker and click it, so that its popup stays open.
card_hover_marker 'Base Address' || fail "no marker 'Base Address'"
xs_wait 10 xs_shown 'Base Address' || fail "hovering the address marker opened no 'Base Address' window"
xdotool click 1
popup=$(xs_window 'Base Address')
shows() { [ "$(card_switch_address "$popup" "$shot")" = "$1" ]; }
xs_wait 5 shows 200 || fail "the switch does not show 200 at first but $(card_switch_address "$popup" "$shot")"

# Into the field, clear it, type, Enter.
xs_click_widget 'Base Address' text || fail "no address field in 'Base Address'"
xdotool key End BackSpace BackSpace BackSpace BackSpace 2 c 3 Return
xs_wait 5 shows 2C0 || fail "after 2c3 and Enter the switch shows $(card_switch_address "$popup" "$shot"), not 2C0"

# A double click selects the field's text, which X offers as its primary selection.
xdotool click --repeat 2 1
field() { [ "$(xclip -o -selection primary 2>/dev/null)" = 2C0 ]; }
xs_wait 5 field || fail "the field shows '$(xclip -o -selection primary 2>&1)', not 2C0"
[ -n "${E2E_SHOT:-}" ] && xs_shot "$E2E_SHOT"
echo "PASS: e2e_address"
