#!/usr/bin/env bash
# Takes the README's screenshots of the scan window on the project's real
# day files with their names and industries, in English and in Chinese, at 1x and 2x, on a virtual X screen.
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
# A market folder in the charting software's layout: real day files with
# their ex-rights events and index, the real Shenzhen name and industry
# files, and a Shanghai name file written in their layout.
mkdir -p "$work/market/T0002/hq_cache"
cp -r tests/events/data/market/vipdoc tests/events/data/market/xdxr "$work/market/"
cp tests/portfoliowindow/data/sh000300.day "$work/market/vipdoc/sh/lday/"
cp tests/stocknames/data/szm.tnf tests/stocknames/data/tdxhy.cfg tests/stocknames/data/tdxzs.cfg \
   "$work/market/T0002/hq_cache/"
python3 - "$work/market/T0002/hq_cache/shm.tnf" <<'NAMES'
import sys
stocks = [("000300", "沪深300", "HS300"), ("600000", "浦发银行", "PFYH"), ("600031", "三一重工", "SYZG"),
          ("600048", "保利地产", "BLDC")]
with open(sys.argv[1], "wb") as file:
    file.write(bytes(50))
    for code, name, initials in stocks:
        record = bytearray(314)
        record[0:6] = code.encode()
        encoded = name.encode("gbk")
        record[23:23 + len(encoded)] = encoded
        record[285:285 + len(initials)] = initials.encode()
        file.write(record)
NAMES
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
