#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# setup-form-preview --design, as a card maker uses it: a marker dragged with the mouse on the
# form's window and saved with Ctrl+S changes exactly its Left and Top lines of the file; moved on
# with the arrow keys and saved again, still only those two lines differ from the file as it was.
set -u
program=$1
here=$(dirname "$0")
. "$here/../../scripts/lib/xsession.sh"
trap xs_cleanup EXIT

# The accessibility bus tells when the program holds a window active, which its shortcuts need.
xs_start --a11y || fail "no X session"
form=$XS_TMP/card.form
cat >"$form" <<'FORM'
object CardForm: TCardForm
  Left = 40
  Top = 60
  ClientWidth = 480
  ClientHeight = 300
  Caption = 'Designer Card'
  Color = clWhite
  object BoardImage1: TBoardImage
    Left = 20
    Top = 20
    Width = 400
    Height = 200
    Scale = False
    AutoSize = False
    object Base: TBoardHighlight
      Left = 40
      Top = 30
      Width = 60
      Height = 40
      Title = 'Base &Address'
    end
    object Jumper: TBoardHighlight
      Left = 200
      Top = 100
      Width = 40
      Height = 40
      HighlightType = htOptions
      Title = 'Jumper'
    end
  end
end
FORM
cp "$form" "$XS_TMP/before.form"

xs_launch "$program" --design "$form"
designer_title='Form Designer - card.form'
xs_wait 20 xs_shown "$designer_title" || fail "no designer window"
xs_wait 20 xs_shown 'Designer Card' || fail "no window of the form"
wid=$(xs_window 'Designer Card')

# The form has no menu: its client area starts at the window's. Base, the first marker, starts
# selected: the handle on its top left corner (client 60,50) is drawn once the surface is.
client() { xs_geometry "$wid"; }
selected() {
    client && xs_shot "$XS_TMP/shot.png" &&
        [ "$(xs_pixel "$XS_TMP/shot.png" $((X + 60)) $((Y + 50)))" != "255 255 255" ]
}
xs_wait 20 selected || fail "the first marker is not shown selected"

# Pressed on Base's middle, dragged by 30,12 in steps, released.
client
x=$((X + 90)) y=$((Y + 70))
xdotool mousemove "$x" "$y" mousedown 1
for step in 1 2 3; do
    xdotool mousemove $((x + 10 * step)) $((y + 4 * step))
    sleep 0.05
done
xdotool mouseup 1
modified() { xs_shown "$designer_title\\*" >/dev/null; }
xs_wait 10 modified || fail "the drag changed nothing: '$(xdotool getwindowname "$(xs_window "$designer_title" || true)" 2>/dev/null)'"
[ -n "${E2E_SHOT_DIR:-}" ] && mkdir -p "$E2E_SHOT_DIR" && xs_shot "$E2E_SHOT_DIR/designer-drag.png"

# changed_lines: what differs between the file as it was and as it is now.
changed_lines() { diff "$XS_TMP/before.form" "$form"; }
saved() { ! modified && xs_shown "$designer_title" >/dev/null; }
xs_activate "$wid" || fail "the form's window did not become active"
xdotool key ctrl+s
xs_wait 10 saved || fail "Ctrl+S did not save"
expected=$'16,17c16,17\n<       Left = 40\n<       Top = 30\n---\n>       Left = 70\n>       Top = 42'
[ "$(changed_lines)" = "$expected" ] || fail "the saved file differs in more than Base's Left and Top: $(changed_lines)"

# The keyboard alone: Shift+Right moves by 8, Down by 1, in the window that has the focus.
xs_activate "$wid" || fail "the form's window did not become active"
xdotool key shift+Right Down Down
xs_wait 10 modified || fail "the arrow keys changed nothing"
xs_activate "$wid" || fail "the form's window did not become active"
xdotool key ctrl+s
xs_wait 10 saved || fail "Ctrl+S did not save the second time"
expected=$'16,17c16,17\n<       Left = 40\n<       Top = 30\n---\n>       Left = 78\n>       Top = 44'
[ "$(changed_lines)" = "$expected" ] || fail "after the keys the file differs in more than Base's Left and Top: $(changed_lines)"

xs_close "$(xs_window "$designer_title")"
xs_exit_code 10 code || fail "still running after the designer closed"
[ "$code" -eq 0 ] || fail "exit code $code"
echo "PASS: e2e_designer"
