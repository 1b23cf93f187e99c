#!/usr/bin/env bash
# Takes the README's screenshots of the window after an analysis with the
# test box ticked, on a virtual X screen: at scale 1 and 2 with the fonts the
# machine has, and at scale 1 with each Chinese font set alone (the fontconfig
# files that the build writes for the caption tests).
#
# Usage: scripts/take-screenshots.sh [build-dir]
set -euo pipefail
self=$(realpath "$0") # run again under xvfb-run from the root
cd "$(dirname "$0")/.."

build=$(realpath "${1:-build}")
docs=$PWD/docs
source scripts/virtualscreen.sh
onVirtualScreen 1920x1080 "$self" "$@"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb

shoot() { # output scale [fontconfig file]
    local window pid
    local fonts=()
    [ -z "${3:-}" ] || fonts=(FONTCONFIG_FILE="$3")
    env QT_SCALE_FACTOR="$2" "${fonts[@]}" "$build/app/Project1" &
    pid=$!
    for _ in $(seq 100); do
        window=$(xdotool search --pid "$pid" --name Vorelan 2>/dev/null | head -n1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "the window did not appear for $1" >&2; exit 1; }
    sleep 0.5
    xdotool windowfocus --sync "$window"
    xdotool key alt+t && sleep 0.3 && xdotool key alt+a && sleep 0.5
    import -window "$window" -strip "$1"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$1"
}

shoot "$docs/screenshot.png" 1
shoot "$docs/screenshot-2x.png" 2
mkdir -p "$docs/fonts"
for conf in "$build"/tests/fontsets/*.conf; do
    shoot "$docs/fonts/$(basename "$conf" .conf).png" 1 "$conf"
done
