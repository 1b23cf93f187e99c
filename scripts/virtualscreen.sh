# Sourced by the screenshot scripts: runs the calling script again under
# xvfb-run, on a screen of the size given, unless it already runs there.
# Usage: onVirtualScreen WIDTHxHEIGHT "$self" "$@"
onVirtualScreen() {
    local size=$1
    shift
    if [ -z "${SCREENSHOTS_INSIDE_XVFB:-}" ]; then
        # From a random display number: a server that has just ended on the
        # first free one may still remove the socket a new one made there.
        SCREENSHOTS_INSIDE_XVFB=1 exec xvfb-run -a -n $((100 + RANDOM % 5000)) -s "-screen 0 ${size}x24 -noreset" "$@"
    fi
}
