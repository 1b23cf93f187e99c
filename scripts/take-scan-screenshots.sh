#!/usr/bin/env bash
# Takes the README's screenshots of the scan window on the project's real
# price data, in English and in Chinese, at 1x and 2x, on a virtual X screen.
#
# Usage: scripts/take-scan-screenshots.sh [build-dir]
set -euo pipefail
self=$(realpath "$0") # run again under xvfb-run from the root
cd "$(dirname "$0")/.."

build=$(realpath "${1:-build}")
docs=$PWD/docs
source scripts/virtualscreen.sh
onVirtualScreen 2560x1600 "$self" "$@"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/market"
cp tests/backtest/data/ttrc.csv "$work/market/ttrc.csv"
cp tests/bars/data/ttrc-1985.csv "$work/market/ttrc-1985.csv"
head -n 40 tests/bars/data/ttrc-1985.csv > "$work/market/short.csv"
cd "$work"
export QT_QPA_PLATFORM=xcb XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config

shoot() { # output locale scale
    local pid window
    env LC_ALL="$2" QT_SCALE_FACTOR="$3" "$build/app/Project1" "$work/market" &
    pid=$!
    window=
    for _ in $(seq 200); do
        window=$(xdotool search --all --pid "$pid" --name "market" 2>/dev/null | head -n1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "no scan window" >&2; exit 1; }
    sleep 3
    import -window "$window" -strip "$1"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$1"
}

shoot "$docs/scan-en.png" C.UTF-8 1
shoot "$docs/scan-zh_CN.png" zh_CN.UTF-8 1
shoot "$docs/scan-en-2x.png" C.UTF-8 2
shoot "$docs/scan-zh_CN-2x.png" zh_CN.UTF-8 2
