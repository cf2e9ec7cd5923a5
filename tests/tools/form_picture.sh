#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# form_picture.sh TOOL JPEG: the picture tool as a card maker runs it: a photograph stored and
# taken out again is the same file, for either property, and lies after the markers on it; what
# the program would refuse (a file that is not a JPEG it can show, an object that is not a board
# image or is missing) is refused with status 1 and the description untouched, as are files that
# never end and an output that is the description; two runs at once on one description both store.
set -u
tool=$1
jpeg=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cat >"$work/card.form" <<'FORM'
object F: TForm
  object BoardImage1: TBoardImage
    Stretch = True
    object Marker1: TBoardHighlight
      Left = 10
    end
  end
  object BasePanel: TRadioPanel
  end
end
FORM
"$tool" "$work/card.form" BoardImage1 "$jpeg" || fail "the photograph was not stored"
"$tool" --hires "$work/card.form" BoardImage1 "$jpeg" || fail "the photograph was not stored"
grep -q "^    Picture.Data = {$" "$work/card.form" || fail "no Picture.Data block"
grep -q "^    PictureHiRes = {$" "$work/card.form" || fail "no PictureHiRes block"
[ "$(sed -n 4p "$work/card.form")" = "    object Marker1: TBoardHighlight" ] ||
    fail "the photograph lies before the markers"
for option in "" --hires; do
    "$tool" --extract $option "$work/card.form" BoardImage1 "$work/out.jpg" ||
        fail "the photograph was not taken out ($option)"
    cmp -s "$jpeg" "$work/out.jpg" || fail "the photograph taken out differs ($option)"
done

cp "$work/card.form" "$work/before.form"
refused() { # refused EXPECTED ARGUMENT...: the tool ends with 1 and says EXPECTED
    local message
    message=$(timeout 20 "$tool" "${@:2}" 2>&1)
    local status=$?
    [ "$status" = 1 ] || fail "$*: the tool ended with $status"
    [[ "$message" == *"$1"* ]] || fail "$*: the fault reads: $message"
    cmp -s "$work/card.form" "$work/before.form" || fail "$*: the description changed"
}
printf "GIF89a" >"$work/not.jpg"
refused "not.jpg: error: JPEG error: Not a JPEG file: starts with 0x47 0x49" \
    "$work/card.form" BoardImage1 "$work/not.jpg"
head -c 2000 "$jpeg" >"$work/cut.jpg"
refused "cut.jpg: error: JPEG error: Premature end of JPEG file" \
    "$work/card.form" BoardImage1 "$work/cut.jpg"
# A frame of four colour components and nothing more.
printf '\xff\xd8\xff\xc0\x00\x14\x08\x00\x10\x00\x10\x04\x01\x11\x00\x02\x11\x00\x03\x11\x00\x04\x11\x00\xff\xda\x00\x0e\x04\x01\x00\x02\x00\x03\x00\x04\x00\x00\x3f\x00\x12\x34\xff\xd9' \
    >"$work/cmyk.jpg"
refused "cmyk.jpg: error: JPEG error: CMYK images are not supported" \
    "$work/card.form" BoardImage1 "$work/cmyk.jpg"
refused "card.form: error: no object named BoardImage2" "$work/card.form" BoardImage2 "$jpeg"
refused "card.form: error: no object name given" "$work/card.form" "" "$jpeg"
refused "card.form:4: error: object Marker1 is a TBoardHighlight; a photograph belongs to a board image (TBoardImage)" \
    "$work/card.form" Marker1 "$jpeg"
refused "card.form:$(grep -n BasePanel "$work/card.form" | cut -d: -f1): error: object BasePanel is a TRadioPanel" \
    "$work/card.form" BasePanel "$jpeg"

# Files that never end, and a folder, in either place.
mkfifo "$work/fifo"
mkdir "$work/folder"
ln -s /dev/zero "$work/zero"
for never in "$work/fifo" /dev/zero "$work/zero" "$work/folder"; do
    refused "error: is " "$work/card.form" BoardImage1 "$never"
    refused "error: is " "$never" BoardImage1 "$jpeg"
done

# The photograph taken out over the description, by any name.
ln "$work/card.form" "$work/hard.form"
ln -s card.form "$work/soft.form"
for output in "$work/card.form" "$work/hard.form" "$work/soft.form"; do
    refused "error: is the form description" --extract "$work/card.form" BoardImage1 "$output"
done

# Two stores at once into one description: whichever comes second starts from the first's result.
printf "object F: TForm\n  object BoardImage1: TBoardImage\n  end\nend\n" >"$work/twice.form"
for round in $(seq 20); do
    "$tool" "$work/twice.form" BoardImage1 "$jpeg" &
    "$tool" --hires "$work/twice.form" BoardImage1 "$jpeg" &
    wait
    grep -q "^    Picture.Data = {$" "$work/twice.form" && grep -q "^    PictureHiRes = {$" "$work/twice.form" ||
        fail "round $round: a store was lost"
    printf "object F: TForm\n  object BoardImage1: TBoardImage\n  end\nend\n" >"$work/twice.form"
done
echo PASS
