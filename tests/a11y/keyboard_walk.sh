#!/usr/bin/env bash
# The program used from the keyboard alone, on a virtual X screen with its
# own D-Bus session and accessibility bus: keys go in as X key events
# (xdotool), what the windows show is read over AT-SPI (keyboard_walk.py).
# Exits 77 (skipped) when a tool is missing.
set -euo pipefail

program=$(realpath "$1")
data=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
screen=1280x1024x24
source "$here/session.sh"
if ! command -v xdotool >/dev/null; then
    echo "SKIPPED: xdotool is not installed; the keyboard walk needs it" >&2
    exit 77
fi

mkdir market
cp "$data/bars/data/ttrc-1985.csv" market/ttrc-1985.csv
cp "$data/backtest/data/ttrc.csv" market/ttrc.csv

"$program" &
pids+=($!)
"$python" "$here/keyboard_walk.py" "$(basename "$program")" "$!" "$work/market"
echo "scanned, filled and backtested from the keyboard"
