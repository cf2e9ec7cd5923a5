#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# kit_new_card.sh BUILD [LAUNCHER] [CXXFLAGS]: installs the kit from BUILD into a temporary
# prefix and, with its setup-new-card alone, writes two new cards' projects: one built with
# Ninja, one, for a model name and a maker full of quotes, backslashes and dollars, with CMake's
# default generator. Both build and start; --version, the manual page and the About window say
# the card program's own name, version, copyright holder and licence, never the kit's, and
# --help the maker's address for bug reports once they fill it in.
set -u
build=$1
launcher=${2:-}
flags=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/lib/xsession.sh"
. "$here/../e2e/lib/card.sh"
work=$(mktemp -d)
trap 'xs_cleanup; rm -rf "$work"' EXIT
year=$(date +%Y)

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "cmake --install"; }
new_card=$prefix/bin/setup-new-card
[ -x "$new_card" ] || fail "setup-new-card is not installed"

# new_card DIR GENERATOR MODEL MAKER [BUGS]: writes, configures and builds the project in DIR,
# with BUGS filled in as a card maker would.
new_card() {
    local dir=$1 generator=$2
    "$new_card" "$dir" --model "$3" --maker "$4" >"$work/new.log" 2>&1 ||
        { cat "$work/new.log" >&2; fail "setup-new-card $3"; }
    if [ -n "${5:-}" ]; then
        grep -qF 'BUGS ""' "$dir/CMakeLists.txt" || fail "the template has no BUGS to fill in"
        sed -i "s|BUGS \"\"|BUGS \"$5\"|" "$dir/CMakeLists.txt"
    fi
    env -u CMAKE_GENERATOR cmake -S "$dir" -B "$dir/build" ${generator:+-G "$generator"} \
        -DCMAKE_PREFIX_PATH="$prefix" ${launcher:+-DCMAKE_CXX_COMPILER_LAUNCHER="$launcher"} \
        ${flags:+-DCMAKE_CXX_FLAGS="$flags"} >"$work/configure.log" 2>&1 ||
        { cat "$work/configure.log" >&2; fail "the project of $3 does not configure"; }
    cmake --build "$dir/build" --parallel 4 >"$work/build.log" 2>&1 ||
        { cat "$work/build.log" >&2; fail "the project of $3 does not build"; }
}

# says_its_own TEXT WHAT MAKER: TEXT names the card's program with its maker and licence, and
# the kit only as what it is built on.
says_its_own() {
    grep -qF "Copyright © $year $3" <<<"$1" || grep -qF "Copyright (C) $year $3" <<<"$1" ||
        fail "$2 does not name the copyright holder: $1"
    grep -qF "All rights reserved." <<<"$1" || fail "$2 does not give the licence: $1"
    grep -qF "Built on the SetupCtrls component library" <<<"$1" || fail "$2 names no kit: $1"
    ! grep -qE "VORTA|MIT" <<<"$1" || fail "$2 speaks as the kit: $1"
}

card=$work/my-8
new_card "$card" Ninja MY-8 "Example Instruments"
program=$card/build/my-8-setup
cp "$card/README.md" "$work/readme"
"$new_card" "$card" --model OTHER >"$work/again.log" 2>&1 && fail "wrote into a folder that is not empty"
grep -q "is not empty" "$work/again.log" || fail "the refusal names no reason: $(cat "$work/again.log")"
cmp -s "$card/README.md" "$work/readme" || fail "the refusal changed the folder"

odd_model="O'Neil \"8\" \\ \$HOME; @FORM@"
odd_maker="Smith & O'Hara \"Ltd\" \\ \$USER"
odd=$work/odd
odd_bugs="https://example.com/bugs?model=O'Neil"
new_card "$odd" "" "$odd_model" "$odd_maker" "$odd_bugs"
odd_program=$odd/build/o-neil-8-home-form-setup
[ -x "$odd_program" ] || fail "no program o-neil-8-home-form-setup: $(ls "$odd/build")"

version=$("$program" --version) || fail "--version ended with $?"
[ "$(head -n 1 <<<"$version")" = "my-8-setup 0.1.0" ] || fail "--version: $version"
says_its_own "$version" "--version" "Example Instruments"
says_its_own "$("$odd_program" --version)" "--version of the odd model" "$odd_maker"
help=$("$program" --help)
grep -qF "the MY-8 card" <<<"$help" || fail "--help does not describe the program"
! grep -q "Report bugs" <<<"$help" || fail "--help names an address no one gave: $help"
odd_help=$("$odd_program" --help)
[ "$(tail -n 1 <<<"$odd_help")" = "Report bugs to: $odd_bugs" ] ||
    fail "--help does not end with the maker's address: $odd_help"

if command -v help2man >/dev/null; then
    page=$card/build/my-8-setup.1
    [ -s "$page" ] || fail "no manual page my-8-setup.1"
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "my-8-setup.1: $warnings"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$page" 2>/dev/null)
    grep -q "my-8-setup 0.1.0" <<<"$text" || fail "the manual page has no version: $text"
    says_its_own "$text" "the manual page" "Example Instruments"
fi

xs_start --a11y || fail "no X session"
xs_launch "$program"
xs_wait 20 xs_shown "MY-8 Setup" || fail "no window captioned MY-8 Setup"
card_close_help
xs_activate "$(xs_window "MY-8 Setup")" || fail "the main window did not become active"
xdotool key alt+h
xs_wait 10 xs_widget "MY-8 Setup" 'menu item' About || fail "Alt+H showed no About entry"
xdotool key a
about_title="About MY-8 Series Settings Program"
xs_wait 10 xs_shown "$about_title" || fail "Help > About did not open"
about() { about_text=$(/usr/bin/python3 "$XS_LIB/a11y.py" list "$about_title") &&
    grep -qF "Version 0.1.0" <<<"$about_text"; }
xs_wait 10 about || fail "the About window shows no version: ${about_text:-}"
says_its_own "$about_text" "the About window" "Example Instruments"
xdotool key Escape
xs_activate "$(xs_window "MY-8 Setup")" || fail "the main window did not become active"
xdotool key ctrl+q
xs_exit_code 10 code || fail "Ctrl+Q did not end the program"
[ "$code" = 0 ] || fail "the program ended with $code"

xs_launch "$odd_program"
odd_window() { [ "$(xs_program_windows o-neil-8-home-form-setup)" -ge 1 ]; }
xs_wait 20 odd_window || fail "the odd model's program shows no window"
xs_wait 10 xs_shown "$CARD_HELP_TITLE" || fail "the odd model's program shows no help window"
xs_exited && fail "the odd model's program ended"
echo PASS
