#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# form_full_disk.sh COMPILER TOOL JPEG: on a disk too small for what they write, the form compiler
# and the picture tool say that the disk is full, end with 1 and leave the files as they were.
# Runs in a mount namespace of its own with a 64 kB tmpfs; skipped (77) where none can be made.
set -u
compiler=$1
tool=$2
jpeg=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir "$work/full"
unshare -rm true 2>/dev/null || { echo "SKIP: no mount namespace to be had"; exit 77; }
caption=$(head -c 100000 /dev/zero | tr '\0' x)
printf "object F: TForm\n  Caption = '%s'\nend\n" "$caption" >"$work/big.form"
printf "object F: TForm\n  object BoardImage1: TBoardImage\n  end\nend\n" >"$work/card.form"
export compiler tool jpeg work
unshare -rm bash -c '
    set -u
    mount -t tmpfs -o size=64k none "$work/full" || exit 77
    cp "$work/card.form" "$work/full/card.form"
    # The photograph written out as hex is larger than what is left.
    head -c 40000 /dev/zero >"$work/full/filler"
    "$compiler" "$work/big.form" "$work/full/c.out" 2>"$work/compile.err"
    echo $? >"$work/compile.status"
    ls "$work/full" >"$work/compile.files"
    "$tool" "$work/full/card.form" BoardImage1 "$jpeg" 2>"$work/picture.err"
    echo $? >"$work/picture.status"
    cmp -s "$work/card.form" "$work/full/card.form"
    echo $? >"$work/picture.same"
'
status=$?
[ "$status" = 77 ] && { echo "SKIP: no tmpfs to be mounted"; exit 77; }
[ "$(cat "$work/compile.status")" = 1 ] || fail "the compiler ended with $(cat "$work/compile.status")"
grep -qF "$work/full/c.out: error: No space left on device" "$work/compile.err" ||
    fail "the compiler said: $(cat "$work/compile.err")"
[ "$(cat "$work/compile.files")" = "$(printf 'card.form\nfiller')" ] ||
    fail "the compiler left: $(cat "$work/compile.files")"
[ "$(cat "$work/picture.status")" = 1 ] || fail "the picture tool ended with $(cat "$work/picture.status")"
grep -qF "$work/full/card.form: error: No space left on device" "$work/picture.err" ||
    fail "the picture tool said: $(cat "$work/picture.err")"
[ "$(cat "$work/picture.same")" = 0 ] || fail "the description on the full disk changed"
echo PASS
