#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# test_settingssheet.sh PROGRAM LOCALE [CATALOGUES]: the settings sheet in the real window, in
# LOCALE (C.UTF-8 for English; CATALOGUES are the program's and the kit's .ts files of the
# language, separated by a comma). Ctrl+P shows the print preview; "Save Settings as PDF…" writes
# a one-page PDF whose text holds the address, its range, a line for each of the seven switches
# and every spot's title. In English also what the address window says of 2f8, 2c0 and 2c3, an
# address typed and left by the close box applied, the address applied kept across a restart,
# and a damaged settings file passed over. E2E_SHOT_DIR,
# when set, receives the page as an image and a screenshot of the preview.
set -u
program=$1 locale=$2 catalogue=${3:-}
lang=${locale%%[_.]*}
here=$(dirname "$0")
. "$here/../../scripts/lib/xsession.sh"
. "$here/lib/card.sh"
trap xs_cleanup EXIT
XS_CONTEXT=$locale

# t TEXT: the text as the program shows it in LOCALE, accelerator marks taken out.
t() {
    if [ -n "$catalogue" ]; then
        /usr/bin/python3 "$here/catalogue.py" "$catalogue" lookup "$1" --plain
    else
        sed 's/&//' <<<"$1"
    fi
}
key() {
    if [ -n "$catalogue" ]; then
        /usr/bin/python3 "$here/catalogue.py" "$catalogue" key "$1"
    else
        sed 's/.*&\(.\).*/\1/' <<<"$1" | tr '[:upper:]' '[:lower:]'
    fi
}
names() { /usr/bin/python3 "$here/languages.py" names "$@"; }
literal() { sed 's/[][\.*^$()+?{}|]/\\&/g' <<<"$1"; }
shown() { xs_shown "$(literal "$1")"; }
hidden() { xs_hidden "$(literal "$1")"; }
window() { xs_window "$(literal "$1")"; }
keep_shot() {
    [ -n "${E2E_SHOT_DIR:-}" ] || return 0
    mkdir -p "$E2E_SHOT_DIR" && xs_shot "$E2E_SHOT_DIR/sheet-$lang-$1.png"
}


# start: the program in LOCALE, its main window found (main) and its help window shown.
start() {
    xs_launch env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale" "$program"
    xs_wait 20 shown "$main_title" || fail "no main window titled \"$main_title\""
    main=$(window "$main_title")
    xs_wait 10 shown "$help_title" || fail "no help window titled \"$help_title\""
}
# stop: the program ended as a user ends it, with Ctrl+Q.
stop() {
    xs_activate "$main" || fail "the main window did not become active"
    xdotool key ctrl+q
    xs_wait 10 xs_exited || fail "Ctrl+Q did not end the program"
}
# open_address: the help window's Start begins the tour at the "Base Address" window (popup),
# which opens kept open with the caret in its field.
open_address() {
    xs_activate "$(window "$help_title")" || fail "the help window did not become active"
    xdotool key Return
    xs_wait 10 shown "$popup_title" || fail "Start opened no window titled \"$popup_title\""
    popup=$(window "$popup_title")
}
# enter TEXT: TEXT typed over the field's address, then Enter.
enter() {
    xs_click_widget "$popup_title" text || fail "no address field"
    xdotool key ctrl+a
    xdotool type --delay 30 "$1"
    xdotool key Return
}
# said: what the focused field's description says (its line breaks as blanks).
said() { /usr/bin/python3 "$XS_LIB/a11y.py" focus | cut -f3; }
says() { [[ "$(said)" == *"$1"* ]]; }
drawn() { [ "$(card_switch_address "$popup" "$XS_TMP/shot.png")" = "$1" ]; }
# shown_address: the address the switch drawing shows now.
shown_address() { card_switch_address "$popup" "$XS_TMP/shot.png"; }

main_title=$(t Setup) || fail "no translation of the main window's title"
help_title=$(t "$CARD_HELP_TITLE") || fail "no translation of the help window's title"
popup_title=$(t 'Base &Address') || fail "no translation of the address window's title"
sheet_title=$(t '%1 settings' | sed 's/%1/TRN-36/') || fail "no translation of the sheet's title"
save_title=$(t 'Save Settings as PDF') || fail "no translation of the save dialog's title"

xs_start --a11y || fail "no X session"
settings=$XDG_CONFIG_HOME/com.vorta.TRN36Setup/settings.ini
start

# Ctrl+P: Qt's print preview of the sheet.
xs_activate "$main" || fail "the main window did not become active"
xdotool key --window "$main" ctrl+p
xs_wait 30 shown "$sheet_title" || fail "Ctrl+P showed no preview titled \"$sheet_title\""
keep_shot preview
xdotool key Escape
xs_wait 10 hidden "$sheet_title" || fail "Escape did not close the preview"

# File › Save Settings as PDF…, with the file name typed into the dialog.
xs_activate "$main" || fail "the main window did not become active"
xdotool key --window "$main" "alt+$(key '&File')"
menu_open() { [ "$(xs_program_windows setup-utility)" -gt 1 ]; }
xs_wait 5 menu_open || fail "the File menu did not open"
# Its entry's key once the entry shows on the accessibility bus: the drop-down's window can be up
# before the menu takes the keys.
xs_wait 10 xs_widget "$main_title" 'menu item' "$(t 'Save Settings as P&DF…')" ||
    fail "the File menu shows no entry \"$(t 'Save Settings as P&DF…')\""
xdotool key "$(key 'Save Settings as P&DF…')"
xs_wait 20 shown "$save_title" || fail "no dialog titled \"$save_title\""
# The name is typed once the dialog holds the keys in its file name field: typed earlier, its
# first keys went elsewhere and the sheet to a name that cannot be written.
xs_activate "$(window "$save_title")" || fail "the save dialog did not become active"
name_focused() {
    [ "$(/usr/bin/python3 "$XS_LIB/a11y.py" focus | cut -f1,5)" = "text	$save_title" ]
}
xs_wait 10 name_focused ||
    fail "the save dialog's file name field has no focus: $(/usr/bin/python3 "$XS_LIB/a11y.py" focus)"
pdf=$XS_TMP/sheet.pdf
# Pasted, not typed: the dialog's completer, popping up after the first letters of a folder, can
# swallow the next key on a loaded machine.
printf %s "$pdf" | xclip -selection clipboard
xdotool key ctrl+a ctrl+v
# Return once the field holds the name, all of it and nothing else.
named() { [ "$(/usr/bin/python3 "$XS_LIB/a11y.py" text)" = "$pdf" ]; }
xs_wait 10 named ||
    fail "the save dialog's field holds '$(/usr/bin/python3 "$XS_LIB/a11y.py" text)', not '$pdf'"
xdotool key Return
# Whole, not only begun: pdfinfo reads it to its end.
whole() { pdfinfo "$pdf" >/dev/null 2>&1; }
xs_wait 20 whole || fail "no whole PDF written to $pdf"
xs_wait 10 hidden "$save_title" || fail "the save dialog stayed open"
pdfinfo "$pdf" | grep -Eq '^Pages: +1$' || fail "the sheet is not one page: $(pdfinfo "$pdf")"
# The text, ligatures as their letters.
text=$(pdftotext -raw "$pdf" - | /usr/bin/python3 -c 'import sys, unicodedata; print(unicodedata.normalize("NFKC", sys.stdin.read()))')
for part in 200h 200h–207h; do
    [[ $text == *"$part"* ]] || fail "the sheet lacks \"$part\": $text"
done
lines=$(grep -cE '^[^ ]+ [1-7] \(A[3-9]\): ' <<<"$text")
[ "$lines" -eq 7 ] || fail "the sheet has $lines switch lines, not 7: $text"
titles=0
while IFS= read -r title; do
    [[ $text == *"$title"* ]] || fail "the sheet lacks the spot \"$title\": $text"
    titles=$((titles + 1))
done < <(names "$main_title" 'push button' | sort -u)
[ "$titles" -ge 3 ] || fail "only $titles spots found on the photograph"
if [ -n "${E2E_SHOT_DIR:-}" ]; then
    mkdir -p "$E2E_SHOT_DIR" && pdftoppm -r 80 -png -singlefile "$pdf" "$E2E_SHOT_DIR/sheet-$lang"
fi
[ "$lang" = C ] || { echo "PASS: e2e_settingssheet ($locale)"; exit 0; }

# What the address window says of an address: a clash with what a PC usually has there and free
# addresses, nothing of a free one, and why Enter changed one.
open_address
[ ! -e "$settings" ] || fail "settings were written before any address was applied"
enter 2f8
xs_wait 10 says 'A PC usually has COM2 (2F8h–2FFh) there.' || fail "2f8 tells no COM2 clash: $(said)"
says 'The nearest free address' || fail "2f8 offers no free address: $(said)"
enter 2c0
xs_wait 10 says 'The card takes 2C0h–2C7h.' || fail "2c0 does not tell its range: $(said)"
! says 'usually has' || fail "2c0 tells a clash: $(said)"
# Typed and left by the close box, without Enter: applied all the same, as the window reopened
# shows.
xs_click_widget "$popup_title" text || fail "no address field"
xdotool key ctrl+a
xdotool type --delay 30 2e8
xs_close "$popup"
xs_wait 10 hidden "$popup_title" || fail "the close box did not close the address window"
card_find_photo "$main" >/dev/null || fail "no photograph"
card_click_marker "$(t 'Base &Address')" || fail "no marker $(t 'Base &Address')"
xs_wait 10 shown "$popup_title" || fail "clicking the address ring opened nothing"
popup=$(window "$popup_title")
xdotool mousemove 0 0
xs_wait 5 drawn 2E8 || fail "2e8 left by the close box is drawn as $(shown_address)"
enter 2c3
xs_wait 10 says '2C3 → 2C0: addresses are multiples of 8.' || fail "2c3 does not say why: $(said)"
xs_wait 5 drawn 2C0 || fail "the switch is not drawn for 2C0"

# 2C0 kept across a restart.
stop
start
open_address
xs_wait 5 drawn 2C0 || fail "after a restart the switch is drawn for $(shown_address), not 2C0"
xs_click_widget "$popup_title" text || fail "no address field"
xdotool click --repeat 2 1
field() { [ "$(xclip -o -selection primary 2>/dev/null)" = 2C0 ]; }
xs_wait 5 field || fail "after a restart the field shows '$(xclip -o -selection primary 2>&1)'"

# A damaged settings file: the form's 200.
stop
printf '\x00\xff[TRN-36\nBaseBA\\BaseAddress=\x80\x81\n' >"$settings"
start
open_address
xs_wait 5 drawn 200 || fail "over a damaged file the switch is drawn for $(shown_address)"
echo "PASS: e2e_settingssheet ($locale)"
