#!/usr/bin/env bash
# Takes the README's screenshots of the portfolio window after a run on the
# project's small real market (three stocks and the CSI 300 index), opened
# from the scan window with Ctrl+P, in English and in Chinese, on a virtual
# X screen: the equity page, and in Chinese the monthly returns too.
#
# Usage: scripts/take-portfolio-screenshots.sh [build-dir]
set -euo pipefail
self=$(realpath "$0") # run again under xvfb-run from the root
cd "$(dirname "$0")/.."

build=$(realpath "${1:-build}")
docs=$PWD/docs
source scripts/virtualscreen.sh
onVirtualScreen 2560x1600 "$self" "$@"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r tests/events/data/market "$work/market"
cp tests/portfoliowindow/data/sh000300.day "$work/market/vipdoc/sh/lday/"
cd "$work"
export QT_QPA_PLATFORM=xcb XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

window_of() { # pid name [a window it is not]
    local window=
    for _ in $(seq 200); do
        window=$(xdotool search --all --pid "$1" --name "$2" 2>/dev/null | grep -vx "${3:-none}" | head -n1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "no window named $2" >&2; exit 1; }
    echo "$window"
}

press() { # window keys...
    local window=$1
    shift
    xdotool windowfocus --sync "$window" key --clearmodifiers "$@"
}

type_into() { # window alt-key text: the option whose label has that key
    press "$1" "alt+$2" ctrl+a
    xdotool type --delay 20 "$3"
}

# Each shot: the key that shows its page, and the image.
shoot() { # locale sweep(yes|no) key output [key output...]
    local pid scan portfolio locale=$1 sweep=$2
    shift 2
    env LC_ALL="$locale" "$build/app/Project1" "$work/market" &
    pid=$!
    scan=$(window_of "$pid" "market")
    sleep 3 # the scan ends
    press "$scan" ctrl+p
    portfolio=$(window_of "$pid" "$work/market" "$scan") # both show the folder
    sleep 1
    if [ "$sweep" = yes ]; then
        type_into "$portfolio" p "1,3,5,10"
        type_into "$portfolio" z "5,10,20"
        type_into "$portfolio" l "2012-06-01"
    fi
    press "$portfolio" F5
    sleep 8 # the run ends
    while [ $# -gt 0 ]; do
        press "$portfolio" "$1"
        sleep 1
        import -window "$portfolio" -strip "$2"
        echo "$2"
        shift 2
    done
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

shoot C.UTF-8 no ctrl+1 "$docs/portfolio-en.png"
shoot zh_CN.UTF-8 no ctrl+1 "$docs/portfolio-zh_CN.png" ctrl+2 "$docs/portfolio-monthly-zh_CN.png"
shoot zh_CN.UTF-8 yes ctrl+6 "$docs/portfolio-sweep-zh_CN.png"
