#!/usr/bin/env bash
# Opens the scan window on a folder on a virtual X screen with its own D-Bus
# session and accessibility bus, reads the table's cells over AT-SPI as a
# screen reader does (scan_table.py) and compares them with what
# "scan --csv" writes for the same folder. Exits 77 (skipped) when a tool is
# missing.
set -euo pipefail

program=$(realpath "$1")
data=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
screen=1280x1024x24
source "$here/session.sh"

mkdir market
cp "$data/bars/data/ttrc-1985.csv" market/ttrc-1985.csv
cp "$data/backtest/data/ttrc.csv" market/ttrc.csv
printf 'not a price file\n' > market/broken.txt
"$program" scan --csv expected.csv market > /dev/null 2>&1 || true

"$program" market &
pids+=($!)
"$python" "$here/scan_table.py" "$(basename "$program")" expected.csv
echo "scan table read over AT-SPI equals scan --csv"
