#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# abi_check_build.sh BUILD LIBRARY...: the kit's libraries as built in BUILD keep the ABI recorded
# for their SONAME (abi_check.sh), as the public headers that BUILD installs declare it.
set -uo pipefail
build=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../packaging/abi.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for library in "$@"; do
    # Read whole before it is searched: under pipefail, grep -q ending the pipe early fails it.
    sections=$(readelf -S "$library")
    grep -q '\.debug_info' <<<"$sections" || {
        echo "FAIL: $library has no debugging information, which the ABI check reads its types" \
            "from: build with -g (RelWithDebInfo, or Debian's flags)" >&2
        exit 1
    }
done
bash "$here/abi_check.sh" "$here/../../packaging/abi" "$(abi_headers "$build" "$work")" "$@"
