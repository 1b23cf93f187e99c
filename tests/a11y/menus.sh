#!/usr/bin/env bash
# Starts the program on a market folder on a virtual X screen with its own
# D-Bus session and accessibility bus, so that the main window and the scan
# window are open, and reads their menu bars over AT-SPI (menus.py). Exits
# 77 (skipped) when a tool is missing.
set -euo pipefail

program=$(realpath "$1")
data=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
screen=1280x1024x24
source "$here/session.sh"

mkdir market
cp "$data/bars/data/ttrc-1985.csv" market/ttrc-1985.csv

"$program" market &
pids+=($!)
"$python" "$here/menus.py" "$(basename "$program")"
echo "menu bars and their items read over AT-SPI"
