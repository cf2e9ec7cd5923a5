# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# A private X session for the program's scripts and its real-window tests: Xvfb with openbox on a
# free display, optionally a private accessibility bus, and helpers to wait for, find, read, activate
# and close what is on it, for any Qt program. Source it; xs_cleanup stops only the processes it
# started. What one program shows (its titles, its photograph) belongs to its tests.

XS_PIDS=()
XS_LIB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Every deadline of xs_wait is this many times the seconds it is given: a program that a loaded
# machine starves for a while must not fail a test, and a wait that succeeds ends at once.
XS_PATIENCE=${XS_PATIENCE:-3}

# fail MESSAGE: ends a test with the message (after XS_CONTEXT when set), the program's output,
# and a screenshot into E2E_SHOT when that is set.
fail() {
    echo "FAIL${XS_CONTEXT:+ ($XS_CONTEXT)}: $*" >&2
    [ -f "${XS_TMP:-}/program.log" ] && sed 's/^/program: /' "$XS_TMP/program.log" >&2
    [ -n "${E2E_SHOT:-}" ] && [ -n "${DISPLAY:-}" ] && xs_shot "$E2E_SHOT"
    exit 1
}

# xs_wait SECONDS COMMAND...: polls COMMAND until it succeeds, at most SECONDS (times XS_PATIENCE).
xs_wait() {
    local deadline=$((SECONDS + $1 * XS_PATIENCE))
    shift
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.1
    done
}

# xs_start [--a11y]: Xvfb (XS_GEOMETRY, 1280x800x24 unless set) and openbox on a free display;
# with --a11y also a private session bus and accessibility bus, so that xs_widget can find the
# program's widgets. XS_TMP is a scratch folder that xs_cleanup removes.
xs_start() {
    xs_start_xvfb || return 1
    # openbox runs its startup command only once it manages windows; a window mapped earlier
    # can be left unmanaged and never shown.
    openbox --sm-disable --startup "touch $XS_TMP/wm-ready" >"$XS_TMP/openbox.log" 2>&1 &
    XS_PIDS+=("$!")
    xs_wait 10 test -e "$XS_TMP/wm-ready" || { echo "openbox did not start" >&2; return 1; }
    [ "${1:-}" != --a11y ] || xs_start_a11y
}

# xs_start_xvfb [OPTIONS]: Xvfb alone, with OPTIONS, on a free display (DISPLAY); makes XS_TMP.
xs_start_xvfb() {
    XS_TMP=$(mktemp -d)
    # What the programs keep (the last address applied) stays in the session, not the user's.
    export XDG_CONFIG_HOME=$XS_TMP/config
    # The server itself takes the first display whose lock it can make and tells its number, so
    # that sessions started at the same moment never pick the same one.
    Xvfb -displayfd 3 -screen 0 "${XS_GEOMETRY:-1280x800x24}" -nolisten tcp "$@" \
        3>"$XS_TMP/display" >"$XS_TMP/xvfb.log" 2>&1 &
    XS_PIDS+=("$!")
    if ! xs_wait 10 test -s "$XS_TMP/display"; then
        echo "Xvfb did not start" >&2
        sed 's/^/Xvfb: /' "$XS_TMP/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$(head -n 1 "$XS_TMP/display")"
    xs_wait 10 xdpyinfo || { echo "Xvfb did not answer on $DISPLAY" >&2; return 1; }
}

# xs_start_weston: a Wayland desktop on the Xvfb of xs_start_xvfb (started with -noreset, or it
# resets when weston's first clients leave): weston's X11 back end at the top of the screen, 40
# pixels less high than it, with Xwayland. Sets XS_WAYLAND_DIR (the runtime folder),
# XS_WAYLAND_DISPLAY and XS_XWAYLAND (the X display of Xwayland). Screenshots of DISPLAY show the
# desktop, pointer included.
xs_start_weston() {
    XS_WAYLAND_DIR="$XS_TMP/run"
    XS_WAYLAND_DISPLAY=wayland-xs
    mkdir -m 700 "$XS_WAYLAND_DIR"
    local size=${XS_GEOMETRY:-1280x800x24}
    size=${size%x*}
    local width=${size%x*} height=$((${size#*x} - 40))
    # Drawn with pixman: on a software GL a busy machine showed frames seconds old.
    XDG_RUNTIME_DIR=$XS_WAYLAND_DIR weston --backend=x11-backend.so --use-pixman --xwayland \
        --no-config --socket=$XS_WAYLAND_DISPLAY --width="$width" --height="$height" \
        --idle-time=0 >"$XS_TMP/weston.log" 2>&1 &
    XS_PIDS+=("$!")
    listening() { grep -q 'xserver listening on display' "$XS_TMP/weston.log"; }
    xs_wait 20 listening || { sed 's/^/weston: /' "$XS_TMP/weston.log" >&2; return 1; }
    XS_XWAYLAND=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$XS_TMP/weston.log")
    # A window maximised before the shell's panel is up fills the whole screen, and the panel, once
    # up, covers its top. Ready once the dark panel (the top 32 pixels) stands above the lighter
    # desktop.
    shell_ready() {
        local panel desktop
        xs_shot "$XS_TMP/weston-ready.png" || return 1
        read -r panel _ <<<"$(xs_pixel "$XS_TMP/weston-ready.png" $((width / 2)) 10)"
        read -r desktop _ <<<"$(xs_pixel "$XS_TMP/weston-ready.png" $((width / 2)) 50)"
        [ "${panel:-255}" -lt 80 ] && [ "${desktop:-0}" -gt 100 ]
    }
    xs_wait 20 shell_ready || { echo "weston's shell put up no panel" >&2; return 1; }
    # The back end follows the pointer only once the pointer entered its window: from below it.
    xdotool mousemove 0 $((height + 20)) mousemove $((width / 2)) $((height / 2))
}

# The session bus is private so that nothing outside sees or feeds the program; the bus launcher
# is started here rather than activated, so that xs_cleanup knows it.
xs_start_a11y() {
    dbus-daemon --session --nofork --nopidfile --print-address=1 >"$XS_TMP/bus" 2>"$XS_TMP/dbus.log" &
    XS_PIDS+=("$!")
    xs_wait 10 test -s "$XS_TMP/bus" || { echo "dbus-daemon did not start" >&2; return 1; }
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$XS_TMP/bus")
    export DBUS_SESSION_BUS_ADDRESS
    XDG_RUNTIME_DIR=$XS_TMP /usr/libexec/at-spi-bus-launcher --launch-immediately >"$XS_TMP/a11y.log" 2>&1 &
    XS_PIDS+=("$!")
    owned() {
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'
    }
    xs_wait 10 owned || { echo "the accessibility bus did not start" >&2; return 1; }
    XS_A11Y=1
    # Qt otherwise asks a desktop setting whether a screen reader runs.
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# xs_cleanup: stops what xs_start and xs_launch started, last started first (the programs before
# the buses and the X server they use), and removes XS_TMP. Keeps the caller's exit status, so
# that it can be the EXIT trap of a script that runs under set -e.
xs_cleanup() {
    local status=$? pid i
    for ((i = ${#XS_PIDS[@]} - 1; i >= 0; i--)); do
        kill "${XS_PIDS[i]}" 2>/dev/null || true
    done
    for pid in "${XS_PIDS[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    XS_PIDS=()
    XS_A11Y=
    [ -z "${XS_TMP:-}" ] || rm -rf "$XS_TMP"
    return "$status"
}

# xs_launch PROGRAM [ARGUMENTS]: starts the program on the private display, its output kept for
# fail; app is its process id. Under AddressSanitizer a leak's stack is unwound in full, through
# Qt's libraries too, so that tests/lsan.supp can tell a leak of Qt's own threads from one of ours.
xs_launch() {
    local asan=${ASAN_OPTIONS:-}
    [ -n "$asan" ] && asan+=:fast_unwind_on_malloc=0
    ASAN_OPTIONS=$asan "$@" >"$XS_TMP/program.log" 2>&1 &
    app=$!
    XS_PIDS+=("$app")
}

# xs_exited: the program started by xs_launch has ended.
xs_exited() { ! kill -0 "$app" 2>/dev/null; }

# xs_exit_code SECONDS NAME: waits at most SECONDS for the program to end and sets the caller's
# variable NAME to its exit status; fails when it is still running. Not in a subshell: only this
# shell can wait for the program.
xs_exit_code() {
    local status=0
    xs_wait "$1" xs_exited || return 1
    wait "$app" || status=$?
    printf -v "$2" %s "$status"
}

xs_shot() { import -window root "$1"; }

# xs_pixel FILE X Y: prints the pixel as "R G B" (0-255).
xs_pixel() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}

# xs_shown TITLE: prints the ids of the shown windows with exactly this title; fails when none.
# A window that goes while xdotool looks at it ends xdotool with an X error, which says nothing
# about this title: the search is made again.
xs_shown() {
    local found _
    for _ in 1 2 3 4 5; do
        if found=$(xdotool search --onlyvisible --name "^$1\$" 2>&1); then
            grep -E '^[0-9]+$' <<<"$found"
            return 0
        fi
        [[ $found == *"X Error"* ]] || return 1
    done
    return 1
}
xs_hidden() { ! xs_shown "$1" >/dev/null 2>&1; }
# xs_window TITLE: the first shown window with this title.
xs_window() { xs_shown "$1" | head -n 1; }

# xs_program_windows CLASS: how many windows of the program are shown (menus included).
xs_program_windows() { xdotool search --onlyvisible --class "$1" | wc -l; }

# xs_geometry WINDOW [PREFIX]: sets PREFIX X, Y, WIDTH and HEIGHT to the window's client area on
# the screen. xwininfo, since xdotool counts the window manager's title bar twice.
xs_geometry() {
    eval "$(xwininfo -id "$1" | awk -v p="${2:-}" '
        /Absolute upper-left X/ { print p "X=" $NF }
        /Absolute upper-left Y/ { print p "Y=" $NF }
        /^ *Width:/ { print p "WIDTH=" $NF }
        /^ *Height:/ { print p "HEIGHT=" $NF }')"
}

xs_maximised() {
    local state
    state=$(xprop -id "$1" _NET_WM_STATE) && [[ $state == *MAXIMIZED_VERT* ]] && [[ $state == *MAXIMIZED_HORZ* ]]
}

# xs_painted WINDOW SHOT: saves a screenshot to SHOT and succeeds when the middle of the window is
# not white, that is once the photograph is painted.
xs_painted() {
    local X Y WIDTH HEIGHT
    xs_geometry "$1"
    xs_shot "$2" && [ "$(xs_pixel "$2" $((X + WIDTH / 2)) $((Y + HEIGHT / 2)))" != "255 255 255" ]
}

# xs_activate WINDOW: asks the window manager to activate the window and waits until the program
# holds it active, as the accessibility bus tells (with xs_start --a11y; otherwise until it has
# the keyboard focus). A key sent on the window manager's word alone can reach the program before
# it has taken the activation, and a shortcut then goes nowhere. Fails when it is not activated.
xs_activate() {
    local window=$1 title asked=-1000
    title=$(xdotool getwindowname "$window" 2>/dev/null) || { echo "no window $window" >&2; return 1; }
    activated() {
        # Asked again now and then, should the window manager have given the focus elsewhere.
        if [ $((SECONDS - asked)) -ge 2 ]; then
            xdotool windowactivate "$window" >/dev/null 2>&1
            asked=$SECONDS
        fi
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] || return 1
        [ -z "${XS_A11Y:-}" ] || [ "$(/usr/bin/python3 "$XS_LIB/a11y.py" active)" = "$title" ]
    }
    xs_wait 10 activated || { echo "the window '$title' did not become active" >&2; return 1; }
}

# xs_close WINDOW: asks the window manager to close the window, as its close box does
# (_NET_CLOSE_WINDOW), whichever window has the focus.
xs_close() { wmctrl -i -c "$1"; }

# xs_widget WINDOW ROLE [NAME] [--index N]: prints "X Y W H", the screen rectangle of a widget of
# the window titled WINDOW, as the accessibility bus reports it (needs xs_start --a11y). Fails
# when there is none (yet).
xs_widget() { /usr/bin/python3 "$XS_LIB/a11y.py" rect "$@"; }

# xs_place WINDOW ROLE [NAME] [--index N]: prints "X Y W H", the widget's rectangle on the screen,
# waiting at most 10 s for the window and the widget. Asking the accessibility bus takes a second
# or two, so the place within the window is kept in XS_TMP for as long as the window keeps its
# size.
xs_place() {
    local deadline=$((SECONDS + 10 * XS_PATIENCE)) window rect x y w h X Y WIDTH HEIGHT kept
    until window=$(xs_window "$1") && [ -n "$window" ]; do
        [ "$SECONDS" -ge "$deadline" ] && { echo "no window '$1'" >&2; return 1; }
        sleep 0.1
    done
    xs_geometry "$window"
    mkdir -p "$XS_TMP/places"
    kept="$XS_TMP/places/$(printf '%s' "$*/${WIDTH}x$HEIGHT" | md5sum | cut -d' ' -f1)"
    if [ ! -s "$kept" ]; then
        until rect=$(xs_widget "$@" 2>/dev/null); do
            [ "$SECONDS" -ge "$deadline" ] && { echo "no $2 '${3:-}' in '$1'" >&2; return 1; }
            sleep 0.1
        done
        read -r x y w h <<<"$rect"
        echo "$((x - X)) $((y - Y)) $w $h" >"$kept"
    fi
    read -r x y w h <"$kept"
    echo "$((X + x)) $((Y + y)) $w $h"
}

# xs_point_widget WINDOW ROLE [NAME] [--index N]: moves the mouse onto the middle of the widget.
xs_point_widget() {
    local rect x y w h
    rect=$(xs_place "$@") || return 1
    read -r x y w h <<<"$rect"
    xdotool mousemove $((x + w / 2)) $((y + h / 2))
}

# xs_click_widget WINDOW ROLE [NAME] [--index N]: clicks the middle of the widget.
xs_click_widget() { xs_point_widget "$@" && xdotool click 1; }
