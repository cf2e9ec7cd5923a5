#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# form_compile.sh COMPILER SCHEMA: a faulty description fails with its file and line and leaves no
# output behind, a fault of syntax as one against the kit's schema of classes (SCHEMA), each fault
# on a line of its own, a handler the program's classes lack as well; a marker off its board image
# is a warning; a sound description compiles. What is no regular file is refused at once, and an
# output that is an input is refused with the input untouched.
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
# reference to an object of an unknown class adds none. A photograph for high-density screens
# that cannot be shown is a fault too, though the program would quietly do without it.
cat >"$work/card.form" <<'FORM'
object CardForm: TCardForm
  Caption = 'Card'
  object BoardImage1: TBoardImage
    Strech = True
    First = Marker2
    PopupMenu = Spot
    Picture.Data = { 0A544A504547496D616765 05000000 FFD8FFD9 }
    PictureHiRes = { 0A544A504547496D616765 04000000 FFD8FFD8 }
  end
  object Spot: TSpot
  end
end
FORM
message=$("$compiler" --schema "$schema" "$work/card.form" "$work/card.out" 2>&1)
status=$?
[ "$status" = 1 ] || fail "a description with faults against the schema exited with $status"
expected="$work/card.form:4: error: unknown property 'Strech' of class TBoardImage (did you mean 'Stretch'?)
$work/card.form:7: error: cannot set property 'Picture.Data': JPEG error: stored byte count 5 does not match the 4 bytes present
$work/card.form:8: error: cannot set property 'PictureHiRes': JPEG error: Invalid JPEG file structure: two SOI markers
$work/card.form:10: error: unknown class 'TSpot'
$work/card.form:5: error: unresolved reference 'Marker2' in property 'First'"
[ "$message" = "$expected" ] || fail "the faults read: $message"
[ ! -e "$work/card.out" ] || fail "a description with faults left an output"

# The program's own classes as moc tells them: a handler neither they nor the kit's main window
# have fails the build.
cat >"$work/types.json" <<'JSON'
[ { "classes": [ { "className": "TCardForm", "qualifiedClassName": "TCardForm",
    "superClasses": [ { "access": "public", "name": "TSetupMainForm" } ],
    "slots": [ { "access": "public", "name": "Exit1Click", "returnType": "void",
                 "arguments": [ { "name": "Sender", "type": "QObject*" } ] } ] } ] } ]
JSON
printf "object CardForm: TCardForm\n  OnActivate = FormActivate\n  object B: TButton\n    OnClick = Exit1Clik\n  end\nend\n" \
    >"$work/handlers.form"
message=$("$compiler" --schema "$schema" --metatypes "$work/types.json" "$work/handlers.form" \
    "$work/handlers.out" 2>&1)
[ $? = 1 ] || fail "a misspelled handler was accepted"
[ "$message" = "$work/handlers.form:4: error: unknown event handler 'Exit1Clik' (did you mean 'Exit1Click'?)" ] ||
    fail "the handler's fault reads: $message"
sed -i 's/Exit1Clik/Exit1Click/' "$work/handlers.form"
"$compiler" --schema "$schema" --metatypes "$work/types.json" "$work/handlers.form" \
    "$work/handlers.out" || fail "the program's own handler was refused"

# A marker the board image does not reach is built, with a warning.
cat >"$work/card.form" <<'FORM'
object CardForm: TCardForm
  object BoardImage1: TBoardImage
    AutoSize = False
    Width = 600
    Height = 220
    Stretch = True
    object Marker1: TBoardHighlight
      Left = 640
    end
  end
end
FORM
message=$("$compiler" --schema "$schema" "$work/card.form" "$work/card.out" 2>&1) ||
    fail "a sound description did not pass the schema: $message"
[ "$message" = "$work/card.form:7: warning: marker 'Marker1' lies outside its board image 'BoardImage1' (600 x 220 pixels)" ] ||
    fail "the warning reads: $message"
[ -s "$work/card.out" ] || fail "a description with a warning was not compiled"

# Files that never end, and a folder: refused at once, nothing written.
mkfifo "$work/fifo.form"
mkdir "$work/folder.form"
ln -s /dev/zero "$work/zero.form"
for input in "$work/fifo.form" /dev/zero "$work/zero.form" "$work/folder.form"; do
    message=$(timeout 20 "$compiler" "$input" "$work/never.out" 2>&1)
    status=$?
    [ "$status" = 1 ] || fail "$input: the compiler ended with $status"
    [[ "$message" == *"error: is not a regular file" || "$message" == *"error: is a folder, not a file" ]] ||
        fail "$input: the fault reads: $message"
    [ ! -e "$work/never.out" ] || fail "$input: an output was written"
done

# An output that is an input, by any name.
cp "$work/sound.form" "$work/before.form"
ln "$work/sound.form" "$work/hard.form"
ln -s sound.form "$work/soft.form"
for output in "$work/sound.form" "$work/hard.form" "$work/soft.form" "$schema"; do
    message=$("$compiler" --schema "$schema" "$work/sound.form" "$output" 2>&1)
    [ $? = 1 ] || fail "$output: an output that is an input was written"
    [[ "$message" == "$output: error: is also "* ]] || fail "$output: the fault reads: $message"
done
message=$("$compiler" --texts "$work/same.out" "$work/sound.form" "$work/same.out" 2>&1)
[ $? = 1 ] || fail "the texts were written over the compiled form"
cmp -s "$work/sound.form" "$work/before.form" || fail "a refused output changed the description"
echo PASS
