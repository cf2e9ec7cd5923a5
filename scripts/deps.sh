#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages the build, the program and the tests need, when any is missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config desktop-file-utils
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev libxkbcommon-dev libjpeg62-turbo-dev libfontconfig-dev
    clang libclang-rt-14-dev
    xvfb openbox xdotool x11-utils xclip imagemagick fonts-dejavu-core
    fonts-noto-cjk locales-all
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi
    weston xwayland qt6-wayland
    hyperfine time jq valgrind libbenchmark-dev
    help2man man-db appstream lintian file dpkg-dev
    debhelper pkg-kde-tools abigail-tools doxygen mandoc
)

# One query for all of them: every build runs this.
# dpkg-query exits 1 when any of them is missing: that is the answer sought, not a failure.
installed=" $({ dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true; } |
    awk '/ install ok installed$/ { printf "%s ", $1 }')"
missing=()
for p in "${packages[@]}"; do
    [[ $installed == *" $p "* ]] || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq \
        "${missing[@]}" >/dev/null
fi
