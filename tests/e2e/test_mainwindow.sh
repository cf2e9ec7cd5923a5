#!/usr/bin/env bash
# The program opens its maximised "Setup" window with the photograph, and "&File", "&Exit" ends it
# with exit code 0.
set -u
program=$1
here=$(dirname "$0")
. "$here/xsession.sh"
trap xs_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

xs_start || fail "no X session"
"$program" >"$XS_TMP/program.log" 2>&1 &
app=$!
XS_PIDS+=($app)

xs_wait 20 xdotool search --onlyvisible --name '^Setup$' || fail "no window captioned Setup"
wid=$(xdotool search --onlyvisible --name '^Setup$' | head -n 1)

maximised() {
    xprop -id "$wid" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT &&
        xprop -id "$wid" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ
}
xs_wait 10 maximised || fail "window is not maximised: $(xprop -id "$wid" _NET_WM_STATE)"

# The photograph is centred on the window: its middle shows the green board, not the white form.
eval "$(xdotool getwindowgeometry --shell "$wid")"
cx=$((X + WIDTH / 2))
cy=$((Y + HEIGHT / 2))
shot="$XS_TMP/shot.png"
board_shown() {
    xs_shot "$shot" || return 1
    read -r r g b <<<"$(xs_pixel "$shot" "$cx" "$cy")"
    [ "$g" -gt "$r" ] && [ "$g" -gt "$b" ] && [ "$r" -lt 200 ]
}
xs_wait 20 board_shown || fail "no photograph at the window centre ($cx,$cy): $(xs_pixel "$shot" "$cx" "$cy")"
read -r r g b <<<"$(xs_pixel "$shot" $((X + 20)) $((Y + HEIGHT - 20)))"
[ "$r" -ge 250 ] && [ "$g" -ge 250 ] && [ "$b" -ge 250 ] || fail "form is not white at its bottom-left: $r $g $b"
[ -n "${E2E_SHOT:-}" ] && cp "$shot" "$E2E_SHOT"

xdotool windowactivate --sync "$wid" >/dev/null 2>&1
xdotool key --window "$wid" alt+f
xs_wait 5 xdotool search --onlyvisible --class setup-utility --name '^$' || true
xdotool key e

exited() { ! kill -0 "$app" 2>/dev/null; }
xs_wait 10 exited || fail "program still running after File, Exit"
wait "$app"
code=$?
[ "$code" -eq 0 ] || fail "exit code $code"
echo "PASS: e2e_mainwindow"
