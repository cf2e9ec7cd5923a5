#!/usr/bin/env bash
# The base-address entry as a user meets it: in the pinned "Base Address" popup the switch first
# shows 200; typing 2c3 and Enter turns the field into 2C0 and the switch into that address.
set -u
program=$1
here=$(dirname "$0")
. "$here/xsession.sh"
trap xs_cleanup EXIT

xs_open_board "$program"
shot="$XS_TMP/shot.png"

# Hover the address marker and click it, so that its popup stays open.
xdotool mousemove $((photo_x + 459)) $((photo_y + 121))
popup_shown() { xdotool search --onlyvisible --name '^Base Address$'; }
xs_wait 10 popup_shown || fail "hovering the address marker opened no 'Base Address' window"
xdotool click 1
popup=$(popup_shown | head -n 1)
eval "$(xwininfo -id "$popup" | awk '/Absolute upper-left X/ { print "P_X=" $NF }
    /Absolute upper-left Y/ { print "P_Y=" $NF }')"

# The switch drawing sits at (16, 40) of the popup, turned upside down: its seven rockers, A9 at
# the left, are white in the upper half for a one.
switch_address() {
    xs_shot "$shot" || return 1
    local k address=0
    for k in 0 1 2 3 4 5 6; do
        if [ "$(xs_pixel "$shot" $((P_X + 16 + 11 + 16 * k)) $((P_Y + 40 + 30)))" = "255 255 255" ]; then
            address=$((address | 1 << (9 - k)))
        fi
    done
    printf '%X\n' "$address"
}
shows() { [ "$(switch_address)" = "$1" ]; }
xs_wait 5 shows 200 || fail "the switch does not show 200 at first but $(switch_address)"

# Into the field (at 56, 8, 41 x 21), clear it, type, Enter.
xdotool mousemove $((P_X + 56 + 30)) $((P_Y + 8 + 10)) click 1
xdotool key End BackSpace BackSpace BackSpace BackSpace 2 c 3 Return
xs_wait 5 shows 2C0 || fail "after 2c3 and Enter the switch shows $(switch_address), not 2C0"

# A double click selects the field's text, which X offers as its primary selection.
xdotool click --repeat 2 1
field() { [ "$(xclip -o -selection primary 2>/dev/null)" = 2C0 ]; }
xs_wait 5 field || fail "the field shows '$(xclip -o -selection primary 2>&1)', not 2C0"
[ -n "${E2E_SHOT:-}" ] && xs_shot "$E2E_SHOT"
echo "PASS: e2e_address"
