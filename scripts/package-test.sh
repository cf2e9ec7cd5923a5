#!/usr/bin/env bash
# Builds the Debian package from build/, installs it with apt, starts the installed program under
# a private Xvfb and checks that its window shows the photograph, then removes the package again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo

(cd "$root/build" && cpack >/dev/null)
package=$(ls "$root"/build/setup-utility_*.deb)
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$package" >/dev/null
remove_package() { $sudo apt-get remove -y -qq setup-utility >/dev/null; }
trap remove_package EXIT

desktop-file-validate /usr/share/applications/setup-utility.desktop
for size in 16 24 32 48 64 128 256; do
    test -f /usr/share/icons/hicolor/${size}x${size}/apps/setup-utility.png
done

. "$root/tests/e2e/xsession.sh"
trap 'set +e; xs_cleanup; remove_package' EXIT
xs_start
(cd "$XS_TMP" && exec setup-utility) >"$XS_TMP/program.log" 2>&1 &
XS_PIDS+=($!)
if ! xs_wait 20 xdotool search --onlyvisible --name '^Setup$'; then
    echo "FAIL: the installed program opened no window" >&2
    cat "$XS_TMP/program.log" >&2
    exit 1
fi
wid=$(xdotool search --onlyvisible --name '^Setup$' | head -n 1)
shot="$XS_TMP/shot.png"
painted() {
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    xs_shot "$shot" && [ "$(xs_pixel "$shot" $((X + WIDTH / 2)) $((Y + HEIGHT / 2)))" != "255 255 255" ]
}
xs_wait 20 painted || { echo "FAIL: the installed program shows no photograph" >&2; exit 1; }
echo "PASS: $(basename "$package") installs and starts"
