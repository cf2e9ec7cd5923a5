#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# package-test.sh [DIR [cmake options...]]: builds the Debian packages (scripts/package.sh, which
# takes the same arguments and runs the tests in the packages' build), checks them with lintian,
# which fails on any error or warning, installs them with apt, checks the installed desktop entry,
# metainfo, icons, manual pages, developers' documents and run paths and each program's command
# line, starts the installed program under a private Xvfb and checks that its window shows the
# photograph, then purges the packages and checks that they left nothing behind.
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib/steps.sh"
# lintian, desktop-file-validate, appstreamcli and man, before any of them is used.
"$root/scripts/deps.sh"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
id=com.vorta.TRN36Setup
dir=$(realpath -m "${1:-$root/build-deb}")

# Not read through <(...), whose failure would pass unnoticed.
list=$("$root/scripts/package.sh" "$@")
mapfile -t debs <<<"$list"
for deb in "${debs[@]}"; do
    [ -f "$deb" ] || die "package.sh named '$deb', which is no file"
done
# Every tag at every level is shown; only errors and warnings fail.
lintian --pedantic --display-info --display-experimental --fail-on error,warning \
    "$dir/setup-utility.changes"

packages=()
names=()
for deb in "${debs[@]}"; do
    [[ $deb == *-dbgsym_* ]] && continue
    # The library package of one SONAME installs beside another's (Debian Policy 8.2): each of its
    # files but its documents is named with its number.
    if [[ $(dpkg-deb --field "$deb" Package) =~ ^libsetupctrls([0-9]+)$ ]]; then
        number=${BASH_REMATCH[1]}
        unversioned=$(dpkg-deb --fsys-tarfile "$deb" | tar -t |
            awk -v n="$number" '!/\/$/ && !/^\.\/usr\/share\/(doc|lintian)\// &&
                                $0 !~ "[^0-9]" n "([/.]|$)"')
        [ -z "$unversioned" ] || die "the library package's files not named with its SONAME's" \
            "number, in the way of the next one's: $unversioned"
    fi
    packages+=("$deb")
    names+=("$(dpkg-deb --field "$deb" Package)")
done
# Through env, since sudo passes no variables on.
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${packages[@]}" >/dev/null ||
    die "apt could not install ${packages[*]}"
purge_packages() {
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq "${names[@]}" >/dev/null
}
trap purge_packages EXIT
installed=$(dpkg -L "${names[@]}" | sort -u)

desktop-file-validate /usr/share/applications/$id.desktop
appstreamcli validate --no-net /usr/share/metainfo/$id.metainfo.xml
for size in 16 24 32 48 64 128 256; do
    icon=/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$icon" ] || die "no icon $icon"
done
for program in setup-utility setup-form-preview setup-form-compile setup-form-picture \
    setup-new-card; do
    [ "$(man -w "$program")" = /usr/share/man/man1/$program.1.gz ] || die "no manual page of $program"
    version=$("$program" --version) || die "'$program --version' ended with status $?"
    [[ $version == "$program "[0-9]* ]] || die "'$program --version' printed '$version'"
done
if grep -q '^/usr/bin/' <<<"$(dpkg -L libsetupctrls-dev)"; then
    die "the -dev package ships programs"
fi
docs=/usr/share/doc/libsetupctrls-dev
for picture in $(grep -o '([a-z0-9-]*\.png)' "$docs/writing-a-setup-program.md" | tr -d '()'); do
    [ -f "$docs/$picture" ] || die "the installed guide shows $picture, which is not installed"
done
[ -f "$docs/examples/analog-card/CMakeLists.txt" ] || die "the example project is not installed"
[ -f "$docs/api/index.html" ] || die "the API reference is not installed"
# Built with the tests: a library that no installed program may load from the working folder.
planted=$dir/tests/packaging/planted/libplanted.so
if [ -f "$planted" ]; then
    echo "$installed" >"$dir/installed-files"
    mapfile -t programs < <(grep '^/usr/bin/' "$dir/installed-files")
    bash "$root/tests/packaging/runpath.sh" "$planted" "$dir/installed-files" "${programs[@]}"
fi
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM setup-utility 2>/dev/null || status=$?
[ "$status" -eq 1 ] || die "without a display the program ended with $status, not 1"

. "$root/scripts/lib/xsession.sh"
trap 'set +e; xs_cleanup; purge_packages' EXIT
xs_start
xs_launch sh -c "cd '$XS_TMP' && exec setup-utility"
xs_wait 20 xs_shown Setup || die "the installed program opened no window"
wid=$(xs_window Setup)
xs_wait 20 xs_painted "$wid" "$XS_TMP/shot.png" || die "the installed program shows no photograph"
xs_cleanup
trap - EXIT
purge_packages
left=$(while read -r path; do [ ! -e "$path" ] || [ -d "$path" ] || echo "$path"; done <<<"$installed")
[ -z "$left" ] || die "the purged packages left $left"
echo "PASS: ${names[*]} install, pass lintian, start and purge"
