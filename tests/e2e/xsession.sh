# Shared by the real-window tests: a private Xvfb display with openbox, and helpers to wait for
# and read what is on it. Source it; it stops only the processes it started.

XS_PIDS=()

# fail MESSAGE: ends the test with the message (after XS_CONTEXT when set), the program's output,
# and a screenshot into E2E_SHOT when that is set.
fail() {
    echo "FAIL${XS_CONTEXT:+ ($XS_CONTEXT)}: $*" >&2
    [ -f "$XS_TMP/program.log" ] && sed 's/^/program: /' "$XS_TMP/program.log" >&2
    [ -n "${E2E_SHOT:-}" ] && [ -n "${DISPLAY:-}" ] && xs_shot "$E2E_SHOT"
    exit 1
}

# xs_launch PROGRAM [ARGUMENTS]: starts the program on the private display, its output kept for
# fail; app is its process id.
xs_launch() {
    "$@" >"$XS_TMP/program.log" 2>&1 &
    app=$!
    XS_PIDS+=($app)
}

xs_cleanup() {
    local pid i
    # Last started first: the programs go before the X server they draw on.
    for ((i = ${#XS_PIDS[@]} - 1; i >= 0; i--)); do
        kill "${XS_PIDS[i]}" 2>/dev/null
    done
    for pid in "${XS_PIDS[@]}"; do
        wait "$pid" 2>/dev/null
    done
    [ -n "${XS_TMP:-}" ] && rm -rf "$XS_TMP"
}

# xs_wait SECONDS COMMAND...: polls COMMAND until it succeeds, at most SECONDS.
xs_wait() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.1
    done
}

xs_start() {
    XS_TMP=$(mktemp -d)
    local n
    for n in $(seq 90 190); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 "${XS_GEOMETRY:-1280x800x24}" -nolisten tcp >"$XS_TMP/xvfb.log" 2>&1 &
        XS_PIDS+=($!)
        export DISPLAY=":$n"
        if xs_wait 10 xdpyinfo; then
            break
        fi
        echo "Xvfb did not start on :$n" >&2
        return 1
    done
    # openbox runs its startup command only once it manages windows; a window mapped earlier
    # can be left unmanaged and never shown.
    openbox --sm-disable --startup "touch $XS_TMP/wm-ready" >"$XS_TMP/openbox.log" 2>&1 &
    XS_PIDS+=($!)
    xs_wait 10 test -e "$XS_TMP/wm-ready" || { echo "openbox did not start" >&2; return 1; }
}

# xs_pixel FILE X Y: prints the pixel as "R G B" (0-255).
xs_pixel() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}

xs_shot() {
    import -window root "$1"
}

XS_HELP_TITLE='^Instructions for Settings utility$'

# xs_close_help: the help window shows itself shortly after start; the window manager closes it,
# since Enter or Escape in it would start the tour. Fails when it does not show or does not close.
xs_close_help() {
    xs_wait 10 xdotool search --onlyvisible --name "$XS_HELP_TITLE" || return 1
    xdotool windowactivate --sync "$(xdotool search --onlyvisible --name "$XS_HELP_TITLE" |
        head -n 1)" >/dev/null 2>&1
    xdotool key alt+F4
    xs_wait 10 xs_not_shown "$XS_HELP_TITLE"
}

xs_not_shown() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

# xs_find_photo WINDOW: waits for the 600 x 220 photograph below the window's menu bar (everything
# there that is not white) and sets XS_PHOTO_X and XS_PHOTO_Y to its top-left corner on the screen.
xs_find_photo() {
    local menu=40 shot="$XS_TMP/photo-search.png" X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    found() {
        xs_shot "$shot" || return 1
        read -r pw ph px py <<<"$(convert "$shot" -crop "${WIDTH}x$((HEIGHT - menu))+$X+$((Y + menu))" \
            +repage -fuzz 3% -trim -format '%w %h %X %Y' info:)"
        [ "$pw" = 600 ] && [ "$ph" = 220 ]
    }
    xs_wait 20 found || return 1
    XS_PHOTO_X=$((X + ${px#+}))
    XS_PHOTO_Y=$((Y + menu + ${py#+}))
}

# xs_open_board PROGRAM: starts the session and the program, waits for its "Setup" window (wid),
# closes the help window and finds the photograph (photo_x, photo_y), as a user starting a tour.
xs_open_board() {
    xs_start || fail "no X session"
    xs_launch "$@"
    xs_wait 20 xdotool search --onlyvisible --name '^Setup$' || fail "no window captioned Setup"
    wid=$(xdotool search --onlyvisible --name '^Setup$' | head -n 1)
    xs_close_help || fail "the help window did not open, or did not close"
    xs_find_photo "$wid" || fail "no 600x220 photograph on the window"
    photo_x=$XS_PHOTO_X
    photo_y=$XS_PHOTO_Y
}
