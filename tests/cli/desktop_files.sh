#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# desktop_files.sh BUILD_DIR APP_ID: installs the settings program's part into a scratch prefix and
# checks what a desktop and a software centre read there: the desktop entry and the AppStream
# metainfo validate, both are named after the application id, and the icon they name is there.
set -euo pipefail
build=$1 id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --component runtime --prefix "$prefix" >/dev/null

desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
fail() { echo "FAIL: $*" >&2; exit 1; }
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$metainfo" || fail "the metainfo does not validate"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry names another icon"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo launches another desktop entry"
grep -q "<binary>$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")</binary>" "$metainfo" ||
    fail "the metainfo provides another program than the desktop entry starts"
for size in 16 24 32 48 64 128 256; do
    test -f "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" || fail "no $size px icon"
done
echo "PASS: desktop entry and metainfo of $id"
