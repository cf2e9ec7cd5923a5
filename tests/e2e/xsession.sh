# Shared by the real-window tests: a private Xvfb display with openbox, and helpers to wait for
# and read what is on it. Source it; it stops only the processes it started.

XS_PIDS=()

xs_cleanup() {
    local pid
    for pid in "${XS_PIDS[@]}"; do
        kill "$pid" 2>/dev/null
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
