#!/usr/bin/env bash
# Builds the program and starts it. Without a display it starts its own Xvfb and openbox, waits for
# the window, saves a screenshot, prints its path and ends.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh" "$root/build"
program="$root/build/app/setup-utility"

if [ -n "${DISPLAY:-}" ]; then
    exec "$program"
fi

. "$root/tests/e2e/xsession.sh"
trap xs_cleanup EXIT
xs_start
"$program" &
XS_PIDS+=($!)
xs_wait 20 xdotool search --onlyvisible --name '^Setup$'
wid=$(xdotool search --onlyvisible --name '^Setup$' | head -n 1)
maximised() { xprop -id "$wid" _NET_WM_STATE | grep -q MAXIMIZED_HORZ; }
xs_wait 10 maximised || true
# The window paints right after it is mapped and maximised; give the paint a moment to land.
sleep 1
shot="${SCREENSHOT:-$root/build/screenshot.png}"
xs_shot "$shot"
echo "Screenshot: $shot"
