#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# deps.sh [--build]: installs the Debian 12 packages the build, the program and the tests need,
# when any is missing: as root, or through sudo; with --build only those that building the project
# and showing the program without a display need (what run.sh and demo.sh use). Prints nothing on
# standard output, since callers read theirs; says on standard error what it installs, and names
# every package apt does not know and any step that failed.
. "$(dirname "$0")/lib/steps.sh"

packages=(
    build-essential cmake ninja-build pkg-config help2man
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev libxkbcommon-dev libjpeg62-turbo-dev libfontconfig-dev
    libbenchmark-dev qt6-wayland fonts-dejavu-core fonts-noto-cjk
    xvfb openbox xdotool x11-utils imagemagick
)
# The tests', the packages' checks', the benchmarks' and the fuzzing's own.
[ "${1:-}" = --build ] || packages+=(
    clang libclang-rt-14-dev
    wmctrl xclip locales-all poppler-utils
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi
    weston xwayland
    hyperfine time jq valgrind
    man-db appstream lintian file dpkg-dev desktop-file-utils
    debhelper pkg-kde-tools abigail-tools doxygen mandoc mmdebstrap
)

# One query for all of them: every build runs this.
# dpkg-query exits 1 when any of them is missing: that is the answer sought, not a failure.
installed=" $({ dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true; } |
    awk '/ install ok installed$/ { printf "%s ", $1 }')"
missing=()
for p in "${packages[@]}"; do
    [[ $installed == *" $p "* ]] || missing+=("$p")
done
[ "${#missing[@]}" -eq 0 ] && exit 0

echo "deps.sh: installing ${missing[*]}" >&2
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null ||
        die "installing ${missing[*]} needs root, and sudo is not installed: run this as root once"
    sudo_cmd=(sudo)
fi
log=$(mktemp "${TMPDIR:-/tmp}/deps.XXXXXX")
if ! "${sudo_cmd[@]}" apt-get update -qq >"$log" 2>&1; then
    sed 's/^/  | /' "$log" >&2
    die "'${sudo_cmd[*]}${sudo_cmd[*]:+ }apt-get update' failed; its log: $log"
fi
# apt-cache lists a package it knows with a candidate version; one it does not know, not at all.
known=" $(apt-cache policy "${missing[@]}" 2>/dev/null |
    awk '/^[^ ].*:$/ { name = substr($0, 1, length($0) - 1) }
         /^  Candidate:/ && $2 != "(none)" { printf "%s ", name }')"
unknown=()
for p in "${missing[@]}"; do
    [[ $known == *" $p "* ]] || unknown+=("$p")
done
[ "${#unknown[@]}" -eq 0 ] ||
    die "apt knows no package named ${unknown[*]}: a wrong name in scripts/deps.sh, or a package list without it"
# Through env, since sudo passes no variables on.
if ! "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >"$log" 2>&1; then
    tail -n 25 "$log" | sed 's/^/  | /' >&2
    die "'apt-get install' of ${missing[*]} failed; its log: $log"
fi
rm -f "$log"
