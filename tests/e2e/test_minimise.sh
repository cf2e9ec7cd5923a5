#!/usr/bin/env bash
# The help window belongs to the main window: minimising the main window hides it, restoring the
# main window shows it again.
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
echo "PASS: e2e_minimise"
