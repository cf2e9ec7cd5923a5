#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# soak.sh PROGRAM [ROUNDS]: a bounded soak of the real program under Xvfb and openbox. Each round
# hovers every marker group, pins a popup by clicking its marker, walks Next and Previous, closes
# it with Done, opens and closes an entry of the "&Settings" menu and of the "&Help" menu, and
# types random text and Enter into the address field. It fails when the program dies, when more top-level windows exist than
# the main, help and support windows and one popup per marker group, when an address shown is not
# a multiple of 8 from 100 to 3F0, or when resident memory grows by 2 MB or more after the first
# tenth of the rounds (the first 100 rounds in a long run). SOAK_SEED fixes the random choices.
set -u
program=$1
rounds=${2:-30}
here=$(dirname "$0")
. "$here/../../scripts/lib/xsession.sh"
. "$here/lib/card.sh"
trap xs_cleanup EXIT
RANDOM=${SOAK_SEED:-36}

card_open_board "$program"
board=$(card_board) || fail "no 600x220 photograph on the window"
read -r wid photo_x photo_y <<<"$board"
alive() { ! xs_exited || fail "the program died"; }
shot="$XS_TMP/shot.png"

# One marker of each group, named like its popup; the linked markers of a group share the name,
# and the index picks one of them.
titles=('Base Address' 'Pull Up/Down' 'Option C')
markers=(0 1 2)
away=(300 300)

hover() { card_hover_marker "${titles[$1]}" --index "${markers[$1]}" || fail "no marker '${titles[$1]}'"; }
leave() { xdotool mousemove $((photo_x + away[0])) $((photo_y + away[1] - 40)); }
# pin GROUP: clicks the hovered marker and waits until its popup is active, as a click leaves a
# pinned one, so that moving away cannot come first.
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$(xs_window "$1")" ]; }
pin() {
    xdotool click 1
    xs_wait 10 active "${titles[$1]}" || fail "clicking the marker did not pin '${titles[$1]}'"
}
# press WINDOW BUTTON: clicks the popup's Previous, Next or Done button.
press() { xs_click_widget "$1" 'push button' "$2" || fail "no $2 button in '$1'"; }
close_popups() {
    local t
    for t in "${titles[@]}"; do
        if xs_shown "$t" >/dev/null; then
            press "$t" Done
            xs_wait 5 xs_hidden "$t" || fail "Done left '$t' open"
        fi
    done
}

# Program windows on the screen that are not menus: main, help, support and the popups. Qt gives
# up a hidden window's X window, so only shown ones count.
windows() {
    local n=0 w
    for w in $(xdotool search --pid "$app" 2>/dev/null); do
        xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q -E 'NORMAL|UTILITY|DIALOG' && n=$((n + 1))
    done
    echo "$n"
}

valid_address() { [ $(($1 % 8)) -eq 0 ] && [ "$1" -ge 256 ] && [ "$1" -le 1008 ]; }

chars=(0 1 2 3 4 5 6 7 8 9 a b c d e f A B C D E F x g z G '$' ' ' '-' '+' '.')
random_text() {
    local n=$((RANDOM % 12)) s="" i
    for ((i = 0; i < n; i++)); do s+=${chars[RANDOM % ${#chars[@]}]}; done
    printf '%s' "$s"
}

check_windows() {
    local n
    n=$(windows)
    [ "$n" -gt "$most_windows" ] && most_windows=$n
    [ "$n" -le 6 ] || fail "$n top-level windows"
}
rss() { awk '/VmRSS/ { print $2 }' "/proc/$app/status"; }
settle=$((rounds / 10))
[ "$settle" -gt 100 ] && settle=100
[ "$settle" -lt 1 ] && settle=1
most_windows=0
start_time=$SECONDS

for ((round = 1; round <= rounds; round++)); do
    XS_CONTEXT="round $round"
    # Hover each group and leave it again.
    for g in 0 1 2; do
        hover "$g"
        xs_wait 10 xs_shown "${titles[$g]}" || fail "hovering opened no '${titles[$g]}'"
        leave
        xs_wait 10 xs_hidden "${titles[$g]}" || fail "leaving did not close '${titles[$g]}'"
    done
    alive

    # Pin a random group by clicking its marker, walk Next and Previous, then Done.
    g=$((RANDOM % 3))
    hover "$g"
    xs_wait 10 xs_shown "${titles[$g]}" || fail "hovering opened no '${titles[$g]}'"
    pin "$g"
    leave
    next=$(((g + 1) % 3))
    press "${titles[$g]}" Next
    xs_wait 10 xs_shown "${titles[$next]}" || fail "Next from '${titles[$g]}' opened no '${titles[$next]}'"
    press "${titles[$next]}" Previous
    xs_wait 10 xs_shown "${titles[$g]}" || fail "Previous from '${titles[$next]}' opened no '${titles[$g]}'"
    check_windows
    close_popups
    alive

    # An entry of the Settings menu opens its popup pinned; Done closes it.
    g=$((RANDOM % 3))
    xs_activate "$wid" || fail "the main window did not become active"
    xdotool key --window "$wid" alt+s
    for ((i = 0; i < g; i++)); do xdotool key Down; done
    xdotool key Return
    xs_wait 10 xs_shown "${titles[$g]}" || fail "the menu entry opened no '${titles[$g]}'"
    check_windows
    close_popups

    # A Help entry shows the help or the support window; the window manager closes it again.
    if [ $((RANDOM % 2)) -eq 0 ]; then key=o title=$CARD_HELP_TITLE; else key=t title='Technical Support'; fi
    xs_activate "$wid" || fail "the main window did not become active"
    xdotool key --window "$wid" alt+h
    xdotool key "$key"
    xs_wait 10 xs_shown "$title" || fail "the Help entry showed no '$title'"
    check_windows
    xs_close "$(xs_window "$title")"
    xs_wait 10 xs_hidden "$title" || fail "'$title' did not close"

    # Random text and Enter in the address field.
    hover 0
    xs_wait 10 xs_shown 'Base Address' || fail "hovering opened no 'Base Address'"
    pin 0
    leave
    popup=$(xs_window 'Base Address')
    xs_click_widget 'Base Address' text || fail "no address field in 'Base Address'"
    xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
    text=$(random_text)
    [ -n "$text" ] && xdotool type --delay 5 -- "$text"
    xdotool key Return
    xdotool click --repeat 2 1
    field=""
    read_field() { field=$(xclip -o -selection primary 2>/dev/null) && [[ $field =~ ^[0-9A-F]+$ ]]; }
    xs_wait 5 read_field || fail "no address in the field after '$text' and Enter: '$field'"
    valid_address $((16#$field)) || fail "'$text' and Enter gave the address $field"
    shown_address() {
        local shown
        shown=$(card_switch_address "$popup" "$shot") && [ $((16#$shown)) -eq $((16#$field)) ]
    }
    xs_wait 5 shown_address || fail "the switch shows $(card_switch_address "$popup" "$shot") while the field shows $field"
    close_popups
    alive

    [ "$round" -eq "$settle" ] && rss_settled=$(rss)
done
XS_CONTEXT="after $rounds rounds"
rss_end=$(rss)
growth=$((rss_end - rss_settled))
echo "soak: $rounds rounds in $((SECONDS - start_time)) s; at most $most_windows top-level windows;" \
    "resident memory $rss_settled kB after round $settle, $rss_end kB at the end ($growth kB)"
# AddressSanitizer keeps freed memory in quarantine, so there resident memory grows by design and
# its leak checker watches leaks instead.
if ldd "$program" | grep -q libasan; then
    echo "soak: built with AddressSanitizer, the memory growth is not judged"
else
    [ "$growth" -lt 2048 ] || fail "resident memory grew by $growth kB"
fi
echo "PASS: e2e_soak"
