#!/usr/bin/env bash
# Starts the program on a virtual X screen with its own D-Bus session and
# accessibility bus, then reads its accessibility tree over AT-SPI
# (accessibility_tree.py). Exits 77 (skipped) when a tool is missing.
set -euo pipefail

program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
screen=1024x768x24
source "$here/session.sh"

"$program" &
pids+=($!)
"$python" "$here/accessibility_tree.py" "$(basename "$program")"
echo "accessibility tree checked"
