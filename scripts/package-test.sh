#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# package-test.sh [DIR [cmake options...]]: builds the Debian packages (scripts/package.sh, which
# takes the same arguments, runs the tests in the packages' build), checks them with lintian, which
# fails on any error or warning, installs them with apt, checks the installed desktop entry,
# metainfo, icons, manual pages, developers' documents and run paths and each program's command
# line, starts the installed program under a private Xvfb and checks that its window shows the
# photograph, then purges the packages and checks that they left nothing behind.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
id=com.vorta.TRN36Setup
dir=$(realpath -m "${1:-$root/build-deb}")

mapfile -t debs < <("$root/scripts/package.sh" "$@")
# Every tag at every level is shown; only errors and warnings fail.
lintian --pedantic --display-info --display-experimental --fail-on error,warning \
    "$dir/setup-utility.changes"

packages=()
for deb in "${debs[@]}"; do
    [[ $deb == *-dbgsym_* ]] || packages+=("$deb")
done
names=$(dpkg-deb --field "${packages[0]}" Package)
for deb in "${packages[@]:1}"; do
    names+=" $(dpkg-deb --field "$deb" Package)"
done
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${packages[@]}" >/dev/null
purge_packages() {
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -qq $names >/dev/null
}
trap purge_packages EXIT
# shellcheck disable=SC2086
installed=$(dpkg -L $names | sort -u)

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
grep -q '^/usr/bin/' <<<"$(dpkg -L libsetupctrls-dev)" && fail "the -dev package ships programs"
docs=/usr/share/doc/libsetupctrls-dev
for link in $(grep -o '([a-z0-9-]*\.png)' "$docs/writing-a-setup-program.md" | tr -d '()'); do
    [ -f "$docs/$link" ] || fail "the installed guide shows $link, which is not installed"
done
[ -f "$docs/examples/analog-card/CMakeLists.txt" ] || fail "the example project is not installed"
[ -f "$docs/api/index.html" ] || fail "the API reference is not installed"
planted=$dir/tests/packaging/planted/libplanted.so
if [ -f "$planted" ]; then
    echo "$installed" >"$dir/installed-files"
    mapfile -t programs < <(grep '^/usr/bin/' "$dir/installed-files")
    bash "$root/tests/packaging/runpath.sh" "$planted" "$dir/installed-files" "${programs[@]}"
fi
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM setup-utility 2>/dev/null || status=$?
[ "$status" -eq 1 ] || fail "without a display the program ended with $status, not 1"

. "$root/scripts/lib/xsession.sh"
trap 'set +e; xs_cleanup; purge_packages' EXIT
xs_start
xs_launch sh -c "cd '$XS_TMP' && exec setup-utility"
xs_wait 20 xs_shown Setup || fail "the installed program opened no window"
wid=$(xs_window Setup)
xs_wait 20 xs_painted "$wid" "$XS_TMP/shot.png" || fail "the installed program shows no photograph"
xs_cleanup
trap - EXIT
purge_packages
left=$(while read -r path; do [ ! -e "$path" ] || [ -d "$path" ] || echo "$path"; done <<<"$installed")
[ -z "$left" ] || fail "the purged packages left $left"
echo "PASS: $names install, pass lintian, start and purge"
