#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# test_languages.sh PROGRAM LOCALE CATALOGUES QTPATHS: the program started in LOCALE
# (de_DE.UTF-8) shows the texts of its catalogues (the program's and the kit's .ts files of that
# language, separated by a comma) and Qt's own (qtbase_de.qm, where QTPATHS says Qt's are): the
# main window's title, header, markers and every menu entry, the help window with its document, an
# instructions window with its buttons and instructions, the support window and Qt's About box.
# What is expected is read from the catalogues, never typed here. E2E_SHOT_DIR, when set, receives
# a screenshot of each step, named after the language.
set -u
program=$1 locale=$2 catalogue=$3
lang=${locale%%_*}
qt_catalogue="$("$4" -query QT_INSTALL_TRANSLATIONS)/qtbase_$lang.qm"
export LCONVERT="$("$4" -query QT_HOST_BINS)/lconvert"
here=$(dirname "$0")
. "$here/../../scripts/lib/xsession.sh"
. "$here/lib/card.sh"
trap xs_cleanup EXIT
XS_CONTEXT=$locale

t() { /usr/bin/python3 "$here/catalogue.py" "$catalogue" lookup "$1" --plain; }
key() { /usr/bin/python3 "$here/catalogue.py" "$catalogue" key "$1"; }
# translated CATALOGUE TEXT: the text shows one of the catalogue's translations.
translated() { /usr/bin/python3 "$here/catalogue.py" "$1" shows "$2"; }
names() { /usr/bin/python3 "$here/languages.py" names "$@"; }
text_of() { /usr/bin/python3 "$here/languages.py" text "$@"; }
keep_shot() {
    [ -n "${E2E_SHOT_DIR:-}" ] || return 0
    mkdir -p "$E2E_SHOT_DIR" && xs_shot "$E2E_SHOT_DIR/$lang-$1.png"
}
# Window titles as xdotool's patterns: a title may hold parentheses and dots.
literal() { sed 's/[][\.*^$()+?{}|]/\\&/g' <<<"$1"; }
shown() { xs_shown "$(literal "$1")"; }
hidden() { xs_hidden "$(literal "$1")"; }
window() { xs_window "$(literal "$1")"; }
# all_translated WINDOW ROLE: every name of that role in the window is a translation.
all_translated() {
    local name count=0
    while IFS= read -r name; do
        translated "$catalogue" "$name" || fail "$2 \"$name\" in \"$1\" is not translated"
        count=$((count + 1))
    done < <(names "$1" "$2")
    [ "$count" -gt 0 ] || fail "no $2 in \"$1\""
}
# choose MENU ITEM [SHOT]: the English captions of a menu of the main window and of its entry,
# picked with the translations' own accelerator keys; SHOT names a screenshot of the open menu.
choose() {
    local before
    before=$(xs_program_windows setup-utility)
    xs_activate "$main" || fail "the main window did not become active"
    xdotool key --window "$main" "alt+$(key "$1")"
    menu_open() { [ "$(xs_program_windows setup-utility)" -gt "$before" ]; }
    xs_wait 5 menu_open || fail "menu $1 did not open"
    [ -z "${3:-}" ] || keep_shot "$3"
    xdotool key "$(key "$2")"
}

main_title=$(t Setup) || fail "no translation of the main window's title"
help_title=$(t "$CARD_HELP_TITLE") || fail "no translation of the help window's title"
tech_title=$(t 'Technical Support') || fail "no translation of the support window's title"
popup_title=$(/usr/bin/python3 "$here/catalogue.py" "$catalogue" lookup 'Base &Address' --caption) || fail "no translation of the address window's title"

xs_start --a11y || fail "no X session"
xs_launch env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale" "$program"
xs_wait 20 shown "$main_title" || fail "no main window titled \"$main_title\""
main=$(window "$main_title")

# The help window opens by itself: its heading, its document and its button.
xs_wait 10 shown "$help_title" || fail "no help window titled \"$help_title\""
xs_wait 10 text_of "$help_title" text || fail "the help window shows no document"
document=$(text_of "$help_title" text)
translated "$catalogue" "$document" ||
    fail "the help document is not translated: $(head -c 200 <<<"$document")"
# The words on the ring colours' swatches, each a piece of its own.
for words in 'Yellow circles' 'Blue circles' 'Red circles'; do
    [[ $document == *"$(t "$words")"* ]] || fail "the help document lacks \"$(t "$words")\""
done
all_translated "$help_title" label
all_translated "$help_title" 'push button'
# Every entry of every menu, the ones the kit adds included, the header and the markers.
all_translated "$main_title" 'menu item'
all_translated "$main_title" label
all_translated "$main_title" 'push button'
keep_shot help

# Start begins the tour at the address window: its buttons and its instructions.
xs_click_widget "$help_title" 'push button' "$(t Start)" || fail "no Start button"
xs_wait 10 shown "$popup_title" || fail "no instructions window titled \"$popup_title\""
xs_wait 10 text_of "$popup_title" text || fail "no instructions in \"$popup_title\""
all_translated "$popup_title" 'push button'
translated "$catalogue" "$(text_of "$popup_title" text)" ||
    fail "the instructions are not translated: $(text_of "$popup_title" text)"
keep_shot popup

choose '&Help' '&Technical Support'
xs_wait 5 shown "$tech_title" || fail "no support window titled \"$tech_title\""
xs_wait 10 text_of "$tech_title" text || fail "the support window shows no text"
translated "$catalogue" "$(text_of "$tech_title" text)" || fail "the support text is not translated"
all_translated "$tech_title" 'push button'
keep_shot support

# Qt's own About box, from the About window: its title and text from Qt's catalogue.
choose '&Help' '&About' menu
about=$(t 'About %1') || fail "no translation of the About window's title"
about_pattern=$(literal "$about")
about_pattern="^${about_pattern//%1/.*}\$"
about_shown() { xdotool search --onlyvisible --name "$about_pattern" >/dev/null; }
xs_wait 5 about_shown || fail "no About window titled \"$about\""
about_title=$(xdotool getwindowname "$(xdotool search --onlyvisible --name "$about_pattern" | head -n 1)")
all_translated "$about_title" 'push button'
xs_click_widget "$about_title" 'push button' "$(t 'About &Qt')" || fail "no About Qt button"
qt_title=$(/usr/bin/python3 "$here/catalogue.py" "$qt_catalogue" lookup 'About Qt' \
    --context QMessageBox) || fail "Qt's catalogue has no \"About Qt\""
xs_wait 5 shown "$qt_title" || fail "Qt's About box is not titled \"$qt_title\""
qt_text=$(names "$qt_title" label | tr '\n' ' ')
translated "$qt_catalogue" "$qt_text" || fail "Qt's About box is not in Qt's translation: $qt_text"
keep_shot qt-about
xs_activate "$(window "$qt_title")" || fail "Qt's About box did not become active"
xdotool key Escape
xs_wait 5 hidden "$qt_title" || fail "Qt's About box did not close"

choose '&File' '&Exit'
xs_exit_code 10 code || fail "program still running after File, Exit"
[ "$code" -eq 0 ] || fail "exit code $code"
echo "PASS: e2e_languages ($locale)"
