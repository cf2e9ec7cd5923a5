#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the program alone (optimised, without debug information, in build-run/) and starts it.
# Without a display it starts its own Xvfb and openbox, waits for the maximised window with the
# photograph, saves a screenshot, prints its path and ends: with status 0 when the window showed
# the photograph, otherwise with an error.
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib/steps.sh"
build="$root/build-run"
"$root/scripts/build.sh" "$build" --target setup-utility -DCMAKE_BUILD_TYPE=Release \
    -DSETUP_BUILD_TESTS=OFF -DSETUP_BUILD_BENCH=OFF
program="$build/app/setup-utility"

if [ -n "${DISPLAY:-}" ]; then
    exec "$program"
fi

. "$root/scripts/lib/xsession.sh"
trap xs_cleanup EXIT
xs_start || fail "no X session"
xs_launch "$program"
shot="${SCREENSHOT:-$build/screenshot.png}"
window_or_end() { xs_shown Setup || xs_exited; }
xs_wait 20 window_or_end || fail "the program opened no window"
xs_exited && fail "the program ended before its window showed"
wid=$(xs_window Setup)
# Done once the window is maximised and the photograph shows at its middle.
ready() { xs_maximised "$wid" && xs_painted "$wid" "$shot"; }
if ! xs_wait 20 ready; then
    xs_shot "$shot"
    fail "the window did not finish painting; the screenshot $shot shows it as it was"
fi
echo "Screenshot: $shot"
