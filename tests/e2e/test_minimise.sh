#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The help window and the popups belong to the main window: minimising the main window hides them,
# restoring the main window shows them again.
set -u
program=$1
here=$(dirname "$0")
. "$here/../../scripts/lib/xsession.sh"
. "$here/lib/card.sh"
trap xs_cleanup EXIT

# A pinned popup, and the help window opened again from the Help menu.
card_open_board "$program"
board=$(card_board) || fail "no 600x220 photograph on the window"
read -r wid photo_x photo_y <<<"$board"
main=$wid
card_hover_marker 'Base Address' || fail "no marker 'Base Address'"
xs_wait 10 xs_shown 'Base Address' || fail "hovering the address marker opened no popup"
xdotool click 1
xs_activate "$main" || fail "the main window did not become active"
xdotool key alt+h o
xs_wait 10 xs_shown "$CARD_HELP_TITLE" || fail "the Help menu did not open the help window"

xdotool windowminimize "$main"
xs_wait 5 xs_hidden "$CARD_HELP_TITLE" || fail "the help window stayed when the main window was minimised"
xs_wait 5 xs_hidden 'Base Address' || fail "the popup stayed when the main window was minimised"
xs_wait 5 xs_hidden Setup || fail "the main window did not minimise"

# Activating a minimised window restores it.
xdotool windowactivate "$main"
xs_wait 5 xs_shown Setup || fail "the main window did not come back"
xs_wait 5 xs_shown "$CARD_HELP_TITLE" || fail "the help window did not come back with the main window"
xs_wait 5 xs_shown 'Base Address' || fail "the popup did not come back with the main window"
echo "PASS: e2e_minimise"
