#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# desktop_files.sh BUILD_DIR APP_ID LANGUAGE...: installs the settings program's part into a scratch
# prefix and checks what a desktop and a software centre read there: the desktop entry and the
# AppStream metainfo validate, both are named after the application id, the icon they name is there,
# the catalogues the metainfo names are installed, and each language the program is translated into
# has its own name, comment and description.
set -euo pipefail
build=$1 id=$2
shift 2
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
catalogue=$(sed -n 's/.*<translation type="qt">\(.*\)<\/translation>.*/\1/p' "$metainfo")
[ "$catalogue" = "$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")" ] ||
    fail "the metainfo names the catalogue '$catalogue', not the program's"
for lang in "$@"; do
    # Where software centres look for the languages the program speaks, and where it loads them.
    for name in "$catalogue" setupctrls; do
        test -f "$prefix/share/$catalogue/translations/${name}_$lang.qm" ||
            fail "no ${name}_$lang.qm installed in share/$catalogue/translations"
    done
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$lang\]=." "$desktop" || fail "the desktop entry has no $key[$lang]"
    done
    # Every text of the metainfo once in each language: name, summary, paragraphs, items, captions,
    # keywords; the developer's name is a name.
    texts=$(sed '/<developer[ >]/,/<\/developer>/d' "$metainfo")
    for tag in name summary p li caption keyword; do
        english=$(grep -c "<$tag>" <<<"$texts" || true)
        translated=$(grep -c "<$tag xml:lang=\"$lang\">" <<<"$texts" || true)
        [ "$english" = "$translated" ] ||
            fail "the metainfo has $translated of $english <$tag> in $lang"
    done
done
echo "PASS: desktop entry and metainfo of $id"
