#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The walls between the kit's rooms, as the build has them: walls.sh SOURCE_DIR BUILD_DIR CXX
# QT_INCLUDE_DIRS. No room of SetupCtrls includes another, and the layers below include none;
# the installed headers are the public ones alone, and a card's program can include each of them,
# also as <SetupCtrls/...>, with nothing but the installed kit and Qt.
set -euo pipefail
source_dir=$1 build=$2 cxx=$3 qt_dirs=$4
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

rooms=(address board support)
for room in "${rooms[@]}"; do
    for other in "${rooms[@]}"; do
        [ "$other" = "$room" ] && continue
        if found=$(grep -rn "#include \"$other/" "$source_dir/SetupCtrls/$room"); then
            fail "the room $room includes the room $other:"$'\n'"$found"
        fi
    done
done
for layer in platform formtree commandline driver; do
    if found=$(grep -rnE '#include "(address|board|support)/' "$source_dir/$layer"); then
        fail "$layer includes a room of the kit above it:"$'\n'"$found"
    fi
done

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" --component development >/dev/null ||
    { echo "FAIL: the kit's headers did not install" >&2; exit 1; }
headers=$(cd "$prefix/include" && find SetupCtrls -name '*.h' | sort)
[ -n "$headers" ] || { echo "FAIL: no header installed" >&2; exit 1; }
if internal=$(grep '_p\.h$' <<<"$headers"); then
    fail "internal headers installed:"$'\n'"$internal"
fi
# One unit including every installed header by its full name: each must find what it needs among
# the installed ones.
unit="$prefix/all.cpp"
while read -r header; do echo "#include <$header>"; done <<<"$headers" >"$unit"
flags=(-std=c++20 -fsyntax-only -fPIC -I "$prefix/include" -I "$prefix/include/SetupCtrls")
IFS=';' read -ra qt <<<"$qt_dirs"
for dir in "${qt[@]}"; do
    # The compiler's own system folder, named again, would hide its C library's headers.
    [ "$dir" = /usr/include ] || flags+=(-isystem "$dir")
done
"$cxx" "${flags[@]}" "$unit" || fail "the installed headers do not compile on their own"

[ "$failed" = 0 ] || exit 1
echo "PASS: the rooms keep to themselves; $(wc -l <<<"$headers") headers installed, all public"
