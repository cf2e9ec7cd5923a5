#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# test_language.sh PROGRAM LOCALE TITLE MENU...: PROGRAM started with LANG=LOCALE (and nothing else
# of the locale set) shows its main window captioned TITLE, with each MENU (a menu bar entry's
# name, as a screen reader hears it) in its menu bar.
set -u
program=$1
locale=$2
title=$3
shift 3
here=$(dirname "$0")
. "$here/../../scripts/lib/xsession.sh"
trap xs_cleanup EXIT

xs_start --a11y || fail "no X session"
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale" "$program" >"$XS_TMP/program.log" 2>&1 &
app=$!
XS_PIDS+=("$app")
xs_wait 20 xs_shown "$title" || fail "no window captioned '$title' under $locale"
for menu in "$@"; do
    xs_wait 10 xs_widget "$title" 'menu item' "$menu" >/dev/null ||
        fail "no menu '$menu' in '$title' under $locale"
done
echo "PASS: $program in $locale"
