#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The popup's size and place under a window manager's frame (tests/board/tst_popupwindow.cpp).
set -u
test_program=$1
here=$(dirname "$0")
. "$here/../../scripts/lib/xsession.sh"
trap xs_cleanup EXIT

xs_start || fail "no X session"
QT_QPA_PLATFORM=xcb "$test_program" >"$XS_TMP/program.log" 2>&1 || fail "tst_popupwindow failed"
grep -q "^SKIP" "$XS_TMP/program.log" && fail "tst_popupwindow skipped on the X display"
echo "PASS: e2e_popupwindow"
