# Sourced by the accessibility checks, with "screen" set (WIDTHxHEIGHTxDEPTH):
# skips (exit 77) when a tool is missing, runs the calling script again
# inside its own D-Bus session on a virtual X screen, then leaves it in a
# scratch folder with the accessibility bus started and accessibility on.
# Sets python, work and pids (killed at exit).
python=/usr/bin/python3 # Debian's, which has pyatspi
launcher=/usr/libexec/at-spi-bus-launcher
for tool in xvfb-run xdpyinfo dbus-run-session "$python" "$launcher"; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed; the accessibility test needs it" >&2
        exit 77
    fi
done
if ! "$python" -c 'import pyatspi' 2>/dev/null; then
    echo "SKIPPED: python3-pyatspi is not installed" >&2
    exit 77
fi
if [ -z "${A11Y_INSIDE_SESSION:-}" ]; then
    # From a random display number: a server that has just ended on the
    # first free one may still remove the socket a new one made there.
    A11Y_INSIDE_SESSION=1 exec dbus-run-session -- xvfb-run -a -n $((100 + RANDOM % 5000)) -s "-screen 0 $screen -noreset" "$0" "$@"
fi

source "$(dirname "${BASH_SOURCE[0]}")/../waitfordisplay.sh"
wait_for_display

work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
export LC_ALL=C.UTF-8 LANG=C.UTF-8 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
# The program's settings, cache and history in the scratch folder, never the user's.
export XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

"$launcher" --launch-immediately &
pids+=($!)
