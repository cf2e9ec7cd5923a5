#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# package-test.sh [DIR [cmake options...]]: builds the Debian packages (scripts/package.sh, which
# takes the same arguments), checks them with lintian, which fails on any error, installs them with
# apt, checks the installed desktop entry, metainfo, icons and manual pages and the program's
# command line, starts the installed program under a private Xvfb and checks that its window shows
# the photograph, then removes the packages again.
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib/steps.sh"
# lintian, desktop-file-validate, appstreamcli and man, before any of them is used.
"$root/scripts/deps.sh"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
id=com.vorta.TRN36Setup

# Not read through <(...), whose failure would pass unnoticed.
list=$("$root/scripts/package.sh" "$@")
mapfile -t packages <<<"$list"
for package in "${packages[@]}"; do
    [ -f "$package" ] || die "package.sh named '$package', which is no file"
done
# Errors fail the test; warnings are shown. Left are information tags only: no immediate binding
# (Debian's default flags leave it out, and it would resolve all of Qt's symbols at every start),
# the .comment section CPack's strip keeps, and no symbols file besides the shlibs file.
lintian --fail-on error --info "${packages[@]}"

# Through env, since sudo passes no variables on.
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${packages[@]}" >/dev/null ||
    die "apt could not install ${packages[*]}"
remove_packages() {
    $sudo apt-get remove -y -qq setup-utility libsetupctrls-dev libsetupctrls1 >/dev/null
}
trap remove_packages EXIT

desktop-file-validate /usr/share/applications/$id.desktop
appstreamcli validate --no-net /usr/share/metainfo/$id.metainfo.xml
for size in 16 24 32 48 64 128 256; do
    icon=/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$icon" ] || die "no icon $icon"
done
for program in setup-utility setup-form-preview setup-form-compile setup-form-picture; do
    [ "$(man -w "$program")" = /usr/share/man/man1/$program.1.gz ] || die "no manual page of $program"
    version=$("$program" --version) || die "'$program --version' ended with status $?"
    [[ $version == "$program "[0-9]* ]] || die "'$program --version' printed '$version'"
done
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM setup-utility 2>/dev/null || status=$?
[ "$status" -eq 1 ] || die "without a display the program ended with $status, not 1"

. "$root/scripts/lib/xsession.sh"
trap 'set +e; xs_cleanup; remove_packages' EXIT
xs_start
xs_launch sh -c "cd '$XS_TMP' && exec setup-utility"
xs_wait 20 xs_shown Setup || fail "the installed program opened no window"
wid=$(xs_window Setup)
xs_wait 20 xs_painted "$wid" "$XS_TMP/shot.png" || fail "the installed program shows no photograph"
echo "PASS: $(basename -a "${packages[@]}" | tr '\n' ' ')install, pass lintian and start"
