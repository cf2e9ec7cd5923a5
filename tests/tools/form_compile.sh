#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# form_compile.sh COMPILER SCHEMA: a faulty description fails with its file and line and leaves no
# output behind, a fault of syntax as one against the kit's schema of classes (SCHEMA), each fault
# on a line of its own; a sound one compiles.
set -u
compiler=$1
schema=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

printf "object F: TForm\n  Caption = 'a'\n  Width 10\nend\n" >"$work/faulty.form"
message=$("$compiler" "$work/faulty.form" "$work/faulty.out" 2>&1)
status=$?
[ "$status" = 1 ] || fail "a faulty description exited with $status"
[[ "$message" == *"faulty.form:3: error: expected '=' after 'Width'"* ]] ||
    fail "the fault reads: $message"
[ ! -e "$work/faulty.out" ] || fail "a faulty description left an output"

printf "object F: TForm\n  Caption = 'a'\nend\n" >"$work/sound.form"
"$compiler" "$work/sound.form" "$work/sound.out" || fail "a sound description did not compile"
[ "$(head -c 5 "$work/sound.out" | od -An -c | tr -s ' ')" = ' \0 S C F 002' ] ||
    fail "the output is not a compiled form"
# Every fault the reader would stop the program with, in the order it would meet them; a
# reference to an object of an unknown class adds none.
cat >"$work/card.form" <<'FORM'
object CardForm: TCardForm
  Caption = 'Card'
  object BoardImage1: TBoardImage
    Strech = True
    First = Marker2
    PopupMenu = Spot
    Picture.Data = { 0A544A504547496D616765 05000000 FFD8FFD9 }
  end
  object Spot: TSpot
  end
end
FORM
message=$("$compiler" --schema "$schema" "$work/card.form" "$work/card.out" 2>&1)
status=$?
[ "$status" = 1 ] || fail "a description with faults against the schema exited with $status"
expected="$work/card.form:4: error: unknown property 'Strech' of class TBoardImage
$work/card.form:7: error: cannot set property 'Picture.Data': JPEG error: stored byte count 5 does not match the 4 bytes present
$work/card.form:9: error: unknown class 'TSpot'
$work/card.form:5: error: unresolved reference 'Marker2' in property 'First'"
[ "$message" = "$expected" ] || fail "the faults read: $message"
[ ! -e "$work/card.out" ] || fail "a description with faults left an output"
printf "object CardForm: TCardForm\n  object BoardImage1: TBoardImage\n    Stretch = True\n  end\nend\n" \
    >"$work/card.form"
"$compiler" --schema "$schema" "$work/card.form" "$work/card.out" ||
    fail "a sound description did not pass the schema"
echo PASS
