# Sourced by the scripts that start the program on a virtual X screen:
# xvfb-run's new server may not take connections at once, and the program
# gives up on a display it cannot reach. Waits up to ten seconds. The
# server must run with -noreset: by default an X server resets when its last
# client leaves, and refuses connections meanwhile.
wait_for_display() {
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "the virtual screen $DISPLAY takes no connections" >&2
    return 1
}
