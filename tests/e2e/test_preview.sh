#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# setup-form-preview in design mode: the board image's dashed frame in pixels, its height made
# Width x AspectRatio (1.0 without a picture), a change saved by renaming a new file over the old
# one shows, a broken change keeps the last good form on screen and names its line, and a mended
# one shows again. Without design mode there is neither frame nor height correction.
set -u
program=$1
here=$(dirname "$0")
. "$here/../../scripts/lib/xsession.sh"
trap xs_cleanup EXIT

xs_start || fail "no X session"
form=$XS_TMP/card.form

# describe CAPTION WIDTH: the form description, the board image WIDTH wide; its Width is line 12.
describe() {
    cat <<FORM
object CardForm: TCardForm
  Left = 60
  Top = 60
  ClientWidth = 400
  ClientHeight = 320
  Caption = '$1'
  Color = clWhite
  OnActivate = FormActivate
  object BoardImage1: TBoardImage
    Left = 40
    Top = 30
    Width = $2
    Height = 100
  end
end
FORM
}
describe 'Preview One' 200 >"$form"

xs_launch "$program" --design "$form"
inspector_title='^Form Designer - card\.form'
# A search now and then fails while windows come and go; it is repeated until it names one.
inspector_id() {
    inspector=$(xdotool search --onlyvisible --name "$inspector_title" 2>/dev/null | head -n 1)
    [ -n "$inspector" ]
}
xs_wait 20 inspector_id || fail "no inspector window"

# client TITLE: sets X, Y, WIDTH and HEIGHT to the client area of the shown window of that title.
client() {
    local wid
    wid=$(xs_window "$1" 2>/dev/null)
    [ -n "$wid" ] && xs_geometry "$wid"
}
# frame_box TITLE: width, height and offset of everything dark in the window's client area.
frame_box() {
    client "$1" && xs_shot "$XS_TMP/shot.png" || return 1
    convert "$XS_TMP/shot.png" -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage -colorspace gray \
        -threshold 40% -negate -trim -format '%w %h %X %Y' info: 2>/dev/null
}
# framed TITLE WIDTH HEIGHT: the dashed frame of that size shows on the window.
framed() {
    local box
    box=$(frame_box "$1") && read -r w h _ <<<"$box" && [ "$w" = "$2" ] && [ "$h" = "$3" ]
}
shown() { xs_shown "$1" >/dev/null 2>&1; }

xs_wait 20 shown 'Preview One' || fail "the form did not show"
xs_wait 10 framed 'Preview One' 200 200 || fail "no 200x200 frame in design mode: $(frame_box 'Preview One')"

# A dashed line: along the frame's top edge dark and light alternate.
read -r _ _ fx fy <<<"$(frame_box 'Preview One')"
client 'Preview One' || fail "the form went away"
runs=$(convert "$XS_TMP/shot.png" -crop "200x1+$((X + ${fx#+}))+$((Y + ${fy#+}))" +repage \
    -colorspace gray -threshold 40% -depth 8 txt:- |
    awk -F'[()]' 'NR > 1 { d = ($2 + 0 < 128); if (d && !prev) n++; prev = d } END { print n + 0 }')
[ "$runs" -ge 20 ] || fail "the frame's top edge is not dashed ($runs dashes)"
[ -n "${E2E_SHOT_DIR:-}" ] && mkdir -p "$E2E_SHOT_DIR" && cp "$XS_TMP/shot.png" "$E2E_SHOT_DIR/preview-design.png"

# An editor's save: a new file renamed over the old one.
describe 'Preview Two' 240 >"$form.new" && mv "$form.new" "$form"
xs_wait 10 shown 'Preview Two' || fail "the saved change did not show"
xs_wait 10 framed 'Preview Two' 240 240 || fail "the new frame is not 240x240: $(frame_box 'Preview Two')"

# A broken version written in place: the last good form stays, the inspector names the line.
describe 'Preview Broken' "'wide'" >"$form"
broken() { xdotool getwindowname "$inspector" | grep -q 'Line 12'; }
xs_wait 10 broken || fail "the inspector does not name line 12: '$(xdotool getwindowname "$inspector")'"
shown 'Preview Two' || fail "the last good form is gone"
! shown 'Preview Broken' || fail "the broken version shows"
framed 'Preview Two' 240 240 || fail "the last good form changed: $(frame_box 'Preview Two')"
grep -q 'card.form: Line 12: ' "$XS_TMP/program.log" || fail "no error with its line on the output"

describe 'Preview Three' 200 >"$form"
xs_wait 10 shown 'Preview Three' || fail "the mended version did not show"
mended() { ! xdotool getwindowname "$inspector" | grep -q 'Line'; }
xs_wait 5 mended || fail "the inspector still shows an error"

xs_close "$inspector"
xs_exit_code 10 code || fail "still running after the inspector closed"
[ "$code" -eq 0 ] || fail "exit code $code"

# Without design mode nothing draws a frame.
xs_launch "$program" "$form"
xs_wait 20 shown 'Preview Three' || fail "the form did not show without design mode"
unframed() { [ -z "$(frame_box 'Preview Three' | awk '$1 > 1')" ]; }
xs_wait 5 unframed || fail "a frame without design mode: $(frame_box 'Preview Three')"
echo "PASS: e2e_preview"
