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
python=/usr/bin/python3 # Debian's, which has pyatspi
launcher=/usr/libexec/at-spi-bus-launcher
for tool in xvfb-run dbus-run-session "$python" "$launcher"; do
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
    A11Y_INSIDE_SESSION=1 exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
export LC_ALL=C.UTF-8 LANG=C.UTF-8 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
export XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config

mkdir market
cp "$data/bars/data/ttrc-1985.csv" market/ttrc-1985.csv
cp "$data/backtest/data/ttrc.csv" market/ttrc.csv
printf 'not a price file\n' > market/broken.txt
"$program" scan --csv expected.csv market > /dev/null 2>&1 || true

"$launcher" --launch-immediately &
pids+=($!)
"$program" market &
pids+=($!)
"$python" "$here/scan_table.py" "$(basename "$program")" expected.csv
echo "scan table read over AT-SPI equals scan --csv"
