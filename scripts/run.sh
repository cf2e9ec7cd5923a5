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
shot="${SCREENSHOT:-$root/build/screenshot.png}"
# Done once the window is maximised and the photograph shows at its middle.
painted() {
    xprop -id "$wid" _NET_WM_STATE | grep -q MAXIMIZED_HORZ || return 1
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    xs_shot "$shot" && [ "$(xs_pixel "$shot" $((X + WIDTH / 2)) $((Y + HEIGHT / 2)))" != "255 255 255" ]
}
xs_wait 20 painted || echo "The window did not finish painting; the screenshot shows it as it was." >&2
xs_shot "$shot"
echo "Screenshot: $shot"
