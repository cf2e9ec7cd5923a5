#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# piuparts.sh NEW [OLD]: piuparts on the packages that scripts/package.sh put in the folder NEW: in
# a clean Debian 12 root they install with their dependencies, purge, and leave nothing behind.
# With OLD, a folder of an earlier build's packages, they are first installed from there and then
# upgraded to NEW's before the purge. The clean root is made once with mmdebstrap and kept in
# PIUPARTS_CACHE (/var/cache/setup-utility-piuparts). Needs root.
set -euo pipefail
new=$(realpath "$1")
old=${2:+$(realpath "$2")}
cache=${PIUPARTS_CACHE:-/var/cache/setup-utility-piuparts}
mirror=http://deb.debian.org/debian
mkdir -p "$cache"
if [ ! -s "$cache/bookworm.tar.gz" ]; then
    mmdebstrap --variant=minbase bookworm "$cache/bookworm.part.tar.gz" "$mirror" \
        >"$cache/mmdebstrap.log" 2>&1 ||
        { echo "FAIL: mmdebstrap, see $cache/mmdebstrap.log" >&2; exit 1; }
    mv "$cache/bookworm.part.tar.gz" "$cache/bookworm.tar.gz"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

options=(--basetgz "$cache/bookworm.tar.gz" -d bookworm -m "$mirror" --log-file "$work/log")
if [ -n "$old" ]; then
    # The earlier build as a repository apt knows, so that piuparts installs it before the new one.
    mkdir -p "$work/earlier"
    cp "$old"/*.deb "$work/earlier/"
    (cd "$work/earlier" && dpkg-scanpackages . /dev/null >Packages 2>/dev/null)
    options+=(--bindmount "$work/earlier"
              --extra-repo "deb [trusted=yes] file://$work/earlier ./")
else
    options+=(--no-upgrade-test)
fi
if ! piuparts "${options[@]}" "$new/setup-utility.changes" >/dev/null 2>&1; then
    grep -E 'ERROR|FAIL' "$work/log" | tail -n 20 >&2
    echo "FAIL: piuparts; its log: $(cp "$work/log" "$new/piuparts.log" && echo "$new/piuparts.log")" >&2
    exit 1
fi
grep -o 'INFO: PASS: .*' "$work/log"
