#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# package.sh [DIR [cmake options...]]: builds the Debian packages setup-utility, libsetupctrls1
# and libsetupctrls-dev in DIR (build-deb/ unless given), optimised and with the flags Debian
# builds its packages with: dpkg-buildflags gives the hardening flags and whatever
# DEB_BUILD_MAINT_OPTIONS or DEB_CXXFLAGS_APPEND ask for. The options follow this script's own, so
# that -DSETUP_BUILD_TESTS=ON builds the tests with the packages.
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib/steps.sh"
# Standard output carries the list of packages alone: the build's progress goes to standard error.
# dpkg-buildflags comes with dpkg-dev, one of the packages deps.sh installs.
"$root/scripts/deps.sh"
# Absolute, so that apt takes the packages' names for files.
dir=$(realpath -m "${1:-$root/build-deb}")
shift $(($# > 0))
# dpkg-buildflags maps the folder it runs in to "." in the debugging information.
cd "$root"
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
# The project's -Os, and -O2 for the loops that run per pixel, follow these flags on the compiler's
# command line and so stay in force over their -O2. CMake's default generator builds it, so that
# the project is built with it as well as with Ninja (a DIR configured before keeps its own).
"$root/scripts/build.sh" "$dir" --default-generator -DCMAKE_BUILD_TYPE=Release -DSETUP_BUILD_TESTS=OFF \
    -DSETUP_BUILD_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr "-DCMAKE_CXX_FLAGS=$cxxflags" \
    "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" "-DCMAKE_SHARED_LINKER_FLAGS=$ldflags" "$@" >&2
rm -f "$dir"/*.deb
(cd "$dir" && cpack) >&2

# CPack calls ldconfig from the library package's postinst and postrm; its dpkg trigger (packaging/
# triggers) already has dpkg run it once for all the packages of an installation.
library=$(ls "$dir"/libsetupctrls1_*.deb)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb --raw-extract "$library" "$tree/package"
rm -f "$tree/package/DEBIAN/postinst" "$tree/package/DEBIAN/postrm"
dpkg-deb --root-owner-group --build "$tree/package" "$library" >/dev/null
ls "$dir"/*.deb
