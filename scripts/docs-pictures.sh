#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# docs-pictures.sh BUILD [NAME...]: takes the README's pictures of the settings program again, into
# docs/, from the program built in BUILD (built there first by scripts/build.sh, after the packages
# it needs are installed), each on a private Xvfb with openbox and an accessibility bus, as its
# caption says: screenshot, hovered-marker,
# pinned-marker, focused-marker, focus-menubar, focus-photograph, help-small-screen, scale-100,
# scale-150 and scale-200, and of the form designer (designer, designer-de, designer-program), on
# a copy of the program's form; NAME picks some of them. The pictures of the languages, the settings
# sheet, the demonstration host and weston come from their real-window tests with E2E_SHOT_DIR
# (or E2E_SHOT) set; see the README. Look at every picture before committing it.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib/xsession.sh"
. "$root/tests/e2e/lib/card.sh"
build=${1:?usage: docs-pictures.sh BUILD [NAME...]}
shift
"$root/scripts/deps.sh" || exit 1
"$root/scripts/build.sh" "$build" || exit 1
program=$(realpath "$build")/app/setup-utility
docs=$root/docs
trap xs_cleanup EXIT

# keep SHOT NAME [CROP]: stores the screenshot as docs/NAME.png, cropped to CROP (WxH+X+Y) if given.
keep() {
    convert "$1" ${3:+-crop "$3" +repage} -strip -define png:compression-level=9 "$docs/$2.png"
    echo "docs/$2.png"
}

# session [ENV...]: a new session with the program started (with ENV) and its window up.
session() {
    xs_cleanup
    xs_start --a11y || fail "no X session"
    xs_launch env "$@" "$program"
    xs_wait 20 xs_shown Setup || fail "no window captioned Setup"
    shot=$XS_TMP/shot.png
}

# settle: the pointer out of the way and a moment for what it left to repaint.
settle() {
    xdotool mousemove "${1:-5}" "${2:-790}"
    sleep 1
}

# type_address TEXT: types TEXT and Enter into the field of the "Base Address" window.
type_address() {
    xs_wait 10 xs_shown 'Base Address' || fail "no Base Address window"
    xs_click_widget 'Base Address' text || fail "no address field"
    xdotool key ctrl+a type "$1"
    xdotool key Return
}

pic_screenshot() {
    session
    xs_wait 10 xs_shown "$CARD_HELP_TITLE" || fail "no help window"
    settle
    xs_shot "$shot" && keep "$shot" screenshot
}

pic_hovered_marker() {
    session
    card_close_help
    card_hover_marker 'Pull Up/Down' || fail "no Pull Up/Down marker"
    xs_wait 10 xs_shown 'Pull Up/Down' || fail "hovering opened no window"
    sleep 1
    xs_shot "$shot" && keep "$shot" hovered-marker
}

pic_pinned_marker() {
    session
    card_close_help
    card_click_marker 'Base Address' || fail "no Base Address marker"
    type_address 2c3
    sleep 0.5
    xdotool key alt+h
    sleep 0.5
    xdotool key t
    xs_wait 10 xs_shown 'Technical Support' || fail "no support window"
    settle
    xs_shot "$shot" && keep "$shot" pinned-marker
}

# The photograph's neighbourhood with the window a ring opens, as the keyboard left it.
pic_focused_marker() {
    session
    card_close_help
    local window x y _
    window=$(card_board) || fail "no photograph"
    read -r _ x y <<<"$window"
    xdotool key Tab Tab Tab
    on_ring() { [ "$(/usr/bin/python3 "$XS_LIB/a11y.py" focus | cut -f1,2)" = "push button	Base Address" ]; }
    xs_wait 10 on_ring || fail "three Tabs did not reach the Base Address ring"
    xdotool key Return
    xs_wait 10 xs_shown 'Base Address' || fail "Return on the ring opened no window"
    settle
    xs_shot "$shot" && keep "$shot" focused-marker "720x440+$((x - 20))+$((y - 200))"
}

pic_focus_menubar() {
    session
    card_close_help
    xdotool key alt+h
    sleep 0.5
    xdotool key Escape
    settle
    xs_shot "$shot" && keep "$shot" focus-menubar 300x45+0+0
}

pic_focus_photograph() {
    session
    card_close_help
    local window x y _
    window=$(card_board) || fail "no photograph"
    read -r _ x y <<<"$window"
    settle
    xs_shot "$shot" && keep "$shot" focus-photograph "640x260+$((x - 20))+$((y - 20))"
}

pic_help_small_screen() {
    XS_GEOMETRY=1024x600x24 session
    xs_wait 10 xs_shown "$CARD_HELP_TITLE" || fail "no help window"
    settle 5 590
    xs_shot "$shot" && keep "$shot" help-small-screen
}

# The same logical screen, 1280 x 800, at each scale, with the address window pinned.
scaled() {
    XS_GEOMETRY=$2 session QT_SCALE_FACTOR="$1"
    card_close_help
    xdotool key alt+s
    sleep 0.5
    xdotool key Return
    xs_wait 10 xs_shown 'Base Address' || fail "the Settings menu's first entry opened no window"
    local height=${2#*x}
    settle 5 $((${height%x*} - 10))
    xs_shot "$shot" && keep "$shot" "$3"
}
pic_scale_100() { scaled 1 1280x800x24 scale-100; }
pic_scale_150() { scaled 1.5 1920x1200x24 scale-150; }
pic_scale_200() { scaled 2 2560x1600x24 scale-200; }

# The form designer on a copy of the program's form, as it opens (ENV: its language).
designer_session() {
    xs_cleanup
    xs_start || fail "no X session"
    cp "$root/app/resources/MainForm.form" "$XS_TMP/"
    xs_launch env "$@" "$(dirname "$program")/../preview/setup-form-preview" --design "$XS_TMP/MainForm.form"
    designer() { xdotool search --onlyvisible --name 'MainForm\.form' | head -n 1; }
    xs_wait 20 designer || fail "no designer window"
    shot=$XS_TMP/shot.png
    settle 5 790
}
pic_designer() {
    designer_session
    xs_shot "$shot" && keep "$shot" designer
}
pic_designer_de() {
    designer_session LANG=de_DE.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES=
    xs_shot "$shot" && keep "$shot" designer-de
}
pic_designer_program() {
    designer_session
    xs_activate "$(designer)" || fail "the designer did not become active"
    xdotool key ctrl+r
    xs_wait 10 xs_shown 'Base Address' || fail "Ctrl+R showed no popup of the first marker"
    settle 5 790
    xs_shot "$shot" && keep "$shot" designer-program
}

all=(screenshot hovered-marker pinned-marker focused-marker focus-menubar focus-photograph
    help-small-screen scale-100 scale-150 scale-200 designer designer-de designer-program)
for name in "${@:-${all[@]}}"; do
    XS_CONTEXT=$name
    "pic_${name//-/_}"
done
