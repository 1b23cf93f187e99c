#!/usr/bin/env bash
# Takes the README's screenshots of the backtest window on the project's
# real price data, in English and in Chinese, on a virtual X screen.
#
# Usage: scripts/take-backtest-screenshots.sh [build-dir]
set -euo pipefail
self=$(realpath "$0") # run again under xvfb-run from the root
cd "$(dirname "$0")/.."

build=$(realpath "${1:-build}")
docs=$PWD/docs
prices=$PWD/tests/backtest/data/ttrc.csv
source scripts/virtualscreen.sh
onVirtualScreen 1920x1080 "$self" "$@"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# Settings, cache and history of the run's own: the user's horizon would change the figures.
export QT_QPA_PLATFORM=xcb XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

wait_for() { # pid title
    local window
    for _ in $(seq 200); do
        window=$(xdotool search --all --pid "$1" --name "$2" 2>/dev/null | head -n1 || true)
        [ -n "$window" ] && { echo "$window"; return; }
        sleep 0.1
    done
    echo "no window named $2" >&2
    exit 1
}

shoot() { # output locale title (ASCII: xdotool matches no other)
    local main backtest pid
    env LC_ALL="$2" "$build/app/Project1" "$prices" &
    pid=$!
    main=$(wait_for "$pid" Vorelan)
    sleep 0.5
    xdotool windowfocus --sync "$main"
    xdotool key ctrl+b
    backtest=$(wait_for "$pid" "$3")
    sleep 1.5
    import -window "$backtest" -strip "$1"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$1"
}

shoot "$docs/backtest-en.png" C.UTF-8 "ttrc.csv"
shoot "$docs/backtest-zh_CN.png" zh_CN.UTF-8 "ttrc.csv"
