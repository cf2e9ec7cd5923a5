#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# runpath_installed.sh PLANTED BUILD: installs BUILD into a scratch folder, off the system's library
# path, and checks the installation as runpath.sh checks a tree: each installed program then ends
# --version with 0, finding the kit's libraries from where it lies.
set -euo pipefail
planted=$1 build=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
DESTDIR=$work/root cmake --install "$build" >/dev/null
mapfile -t programs < <(find "$work/root" -path '*/bin/*' -type f)
bash "$here/runpath.sh" "$planted" "$work/root" "${programs[@]}"
