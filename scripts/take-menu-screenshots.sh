#!/usr/bin/env bash
# Takes the README's screenshots of the main window with its Analysis menu
# open, in English and in Chinese, on a virtual X screen.
#
# Usage: scripts/take-menu-screenshots.sh [build-dir]
set -euo pipefail
self=$(realpath "$0") # run again under xvfb-run from the root
cd "$(dirname "$0")/.."

build=$(realpath "${1:-build}")
docs=$PWD/docs
source scripts/virtualscreen.sh
onVirtualScreen 1280x1024 "$self" "$@"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export QT_QPA_PLATFORM=xcb XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

shoot() { # output locale
    local pid window geometry
    env LC_ALL="$2" "$build/app/Project1" &
    pid=$!
    window=
    for _ in $(seq 200); do
        window=$(xdotool search --all --pid "$pid" --name Vorelan 2>/dev/null | head -n1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "no main window" >&2; exit 1; }
    sleep 0.5
    xdotool windowfocus --sync "$window"
    xdotool key alt+n
    sleep 1
    # The menu is a window of its own over the main window: the screen
    # is taken where the main window lies.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    geometry="${WIDTH}x${HEIGHT}+${X}+${Y}"
    import -window root -crop "$geometry" +repage -strip "$1"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$1"
}

shoot "$docs/menus-en.png" C.UTF-8
shoot "$docs/menus-zh_CN.png" zh_CN.UTF-8
