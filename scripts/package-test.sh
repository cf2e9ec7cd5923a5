#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# package-test.sh [DIR [cmake options...]]: builds the Debian packages (scripts/package.sh, which
# takes the same arguments), checks them with lintian, which fails on any error, installs them with
# apt, checks the installed desktop entry, metainfo, icons and manual pages and the program's
# command line, starts the installed program under a private Xvfb and checks that its window shows
# the photograph, then removes the packages again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
id=com.vorta.TRN36Setup

mapfile -t packages < <("$root/scripts/package.sh" "$@")
# Errors fail the test; warnings are shown. Left are information tags only: no immediate binding
# (Debian's default flags leave it out, and it would resolve all of Qt's symbols at every start),
# the .comment section CPack's strip keeps, and no symbols file besides the shlibs file.
lintian --fail-on error --info "${packages[@]}"

DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${packages[@]}" >/dev/null
remove_packages() {
    $sudo apt-get remove -y -qq setup-utility libsetupctrls-dev libsetupctrls1 >/dev/null
}
trap remove_packages EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
desktop-file-validate /usr/share/applications/$id.desktop
appstreamcli validate --no-net /usr/share/metainfo/$id.metainfo.xml
for size in 16 24 32 48 64 128 256; do
    test -f /usr/share/icons/hicolor/${size}x${size}/apps/$id.png
done
for program in setup-utility setup-form-preview setup-form-compile setup-form-picture; do
    [ "$(man -w "$program")" = /usr/share/man/man1/$program.1.gz ] || fail "no manual page of $program"
    "$program" --version | grep -q "^$program [0-9]" || fail "$program --version"
done
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM setup-utility 2>/dev/null || status=$?
[ "$status" -eq 1 ] || fail "without a display the program ended with $status, not 1"

. "$root/scripts/lib/xsession.sh"
trap 'set +e; xs_cleanup; remove_packages' EXIT
xs_start
xs_launch sh -c "cd '$XS_TMP' && exec setup-utility"
xs_wait 20 xs_shown Setup || fail "the installed program opened no window"
wid=$(xs_window Setup)
xs_wait 20 xs_painted "$wid" "$XS_TMP/shot.png" || fail "the installed program shows no photograph"
echo "PASS: $(basename -a "${packages[@]}" | tr '\n' ' ')install, pass lintian and start"
