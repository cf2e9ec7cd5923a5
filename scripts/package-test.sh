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

. "$root/scripts/lib/xsession.sh"
trap 'set +e; xs_cleanup; remove_package' EXIT
xs_start
xs_launch sh -c "cd '$XS_TMP' && exec setup-utility"
xs_wait 20 xs_shown Setup || fail "the installed program opened no window"
wid=$(xs_window Setup)
xs_wait 20 xs_painted "$wid" "$XS_TMP/shot.png" || fail "the installed program shows no photograph"
echo "PASS: $(basename "$package") installs and starts"
