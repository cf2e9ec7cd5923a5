#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# form_picture.sh TOOL JPEG: the picture tool as a card maker runs it: a photograph stored and
# taken out again is the same file, for either property; a file that is not a JPEG and a
# component the description does not have are refused with status 1, the description untouched.
set -u
tool=$1
jpeg=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

printf "object F: TForm\n  object BoardImage1: TBoardImage\n  end\nend\n" >"$work/card.form"
"$tool" "$work/card.form" BoardImage1 "$jpeg" || fail "the photograph was not stored"
"$tool" --hires "$work/card.form" BoardImage1 "$jpeg" || fail "the photograph was not stored"
grep -q "^    Picture.Data = {$" "$work/card.form" || fail "no Picture.Data block"
grep -q "^    PictureHiRes = {$" "$work/card.form" || fail "no PictureHiRes block"
for option in "" --hires; do
    "$tool" --extract $option "$work/card.form" BoardImage1 "$work/out.jpg" ||
        fail "the photograph was not taken out ($option)"
    cmp -s "$jpeg" "$work/out.jpg" || fail "the photograph taken out differs ($option)"
done

cp "$work/card.form" "$work/before.form"
printf "GIF89a" >"$work/not.jpg"
message=$("$tool" "$work/card.form" BoardImage1 "$work/not.jpg" 2>&1)
[ $? = 1 ] || fail "a file that is not a JPEG was stored"
[[ "$message" == *"not.jpg is not a JPEG file"* ]] || fail "the fault reads: $message"
message=$("$tool" "$work/card.form" BoardImage2 "$jpeg" 2>&1)
[ $? = 1 ] || fail "a missing component was accepted"
[[ "$message" == *"no object named BoardImage2"* ]] || fail "the fault reads: $message"
cmp -s "$work/card.form" "$work/before.form" || fail "a refused call changed the description"
echo PASS
