#!/usr/bin/env bash
# The help window and the popups belong to the main window: minimising the main window hides them,
# restoring the main window shows them again.
set -u
program=$1
here=$(dirname "$0")
. "$here/../../scripts/lib/xsession.sh"
trap xs_cleanup EXIT

xs_start || fail "no X session"
xs_launch "$program"
xs_wait 20 xs_shown Setup || fail "no window captioned Setup"
main=$(xs_window Setup)
xs_wait 10 xs_shown "$XS_HELP_TITLE" || fail "the help window did not open by itself"

xdotool windowminimize "$main"
xs_wait 5 xs_hidden "$XS_HELP_TITLE" || fail "the help window stayed when the main window was minimised"
xs_wait 5 xs_hidden Setup || fail "the main window did not minimise"

# Activating a minimised window restores it.
xdotool windowactivate "$main"
xs_wait 5 xs_shown Setup || fail "the main window did not come back"
xs_wait 5 xs_shown "$XS_HELP_TITLE" || fail "the help window did not come back with the main window"

# A pinned popup goes and comes back with the main window too.
xs_close_help || fail "the help window did not close"
xs_find_photo "$main" || fail "no 600x220 photograph on the window"
xdotool mousemove $((XS_PHOTO_X + 459)) $((XS_PHOTO_Y + 121))
xs_wait 10 xs_shown 'Base Address' || fail "hovering the address marker opened no popup"
xdotool click 1
xdotool windowminimize "$main"
xs_wait 5 xs_hidden 'Base Address' || fail "the popup stayed when the main window was minimised"
xdotool windowactivate "$main"
xs_wait 5 xs_shown Setup || fail "the main window did not come back"
xs_wait 5 xs_shown 'Base Address' || fail "the popup did not come back with the main window"
echo "PASS: e2e_minimise"
