#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# reproducible.sh [COMMIT]: builds the source package and the binary packages of COMMIT (HEAD
# unless given) twice, from copies in two folders of different names and depths, without the
# tests, and fails unless both builds give the same files byte for byte. dpkg-buildpackage takes
# SOURCE_DATE_EPOCH from debian/changelog.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$root" rev-parse "${1:-HEAD}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

builds=("$work/one" "$work/second-build/of-the-same-commit")
for build in "${builds[@]}"; do
    mkdir -p "$build/setup-utility"
    git -C "$root" archive "$commit" | tar -x -C "$build/setup-utility"
    (cd "$build/setup-utility" &&
        DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" dpkg-buildpackage --no-sign \
            >"$build/build.log" 2>&1) ||
        { tail -n 40 "$build/build.log" >&2; fail "dpkg-buildpackage in $build"; }
done

first=${builds[0]} second=${builds[1]}
mapfile -t made < <(cd "$first" && ls ./*.deb ./*.dsc ./*.tar.* 2>/dev/null)
[ "${#made[@]}" -gt 0 ] || fail "the build made no packages"
differ=0
for file in "${made[@]}"; do
    if ! cmp -s "$first/$file" "$second/$file"; then
        echo "FAIL: ${file#./} differs between the two builds" >&2
        differ=$((differ + 1))
        if [[ $file == *.deb ]]; then
            diff <(dpkg-deb --ctrl-tarfile "$first/$file" | tar -tv --full-time) \
                <(dpkg-deb --ctrl-tarfile "$second/$file" | tar -tv --full-time) >&2 || true
            for part in "$first" "$second"; do
                mkdir -p "$part/unpacked/$file"
                dpkg-deb --raw-extract "$part/$file" "$part/unpacked/$file"
            done
            diff -rq "$first/unpacked/$file" "$second/unpacked/$file" >&2 || true
        fi
    fi
done
[ "$differ" -eq 0 ] || exit 1
echo "PASS: ${#made[@]} files of $(git -C "$root" rev-parse --short "$commit") built twice are the same"
