#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the demonstration host and the simulated driver library alone and starts the host with
# that library on the library path (VORDRV_SIM_CARDS cards, 3 unless set). Without a display it
# starts its own Xvfb and openbox, waits for the cards window, saves a screenshot, prints its path
# and ends.
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib/steps.sh"
"$root/scripts/build.sh" "$root/build" --target setup-demo --target simdriver
program="$root/build/demo/setup-demo"
export LD_LIBRARY_PATH="$root/build/simdriver${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
export VORDRV_SIM_CARDS="${VORDRV_SIM_CARDS:-3}"

if [ -n "${DISPLAY:-}" ]; then
    exec "$program"
fi

. "$root/scripts/lib/xsession.sh"
trap xs_cleanup EXIT
xs_start || fail "no X session"
xs_launch "$program"
xs_wait 20 xs_shown 'TRN-36 Cards installed' || fail "the cards window did not open"
shot="${SCREENSHOT:-$root/build/demo-screenshot.png}"
# The kit's help window follows the cards window by about 100 ms.
xs_wait 10 xs_shown 'Instructions for Settings utility' || true
xs_shot "$shot"
echo "Screenshot: $shot"
