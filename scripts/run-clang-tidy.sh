#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over the program's own
# sources (app/, startup/, widgets/, commands/, mainwindow/, scanwindow/, backtestwindow/,
# portfoliowindow/, charts/, guide/,
# analysis/, account/, backtest/, bars/, events/, log/, platform/, portfolio/,
# scan/, settings/, stocknames/),
# using the compile commands of a configured build. Any warning is an error.
# A file whose translation unit passed before is not checked again
# (scripts/clang-tidy-cached.py).
#
# Usage: scripts/run-clang-tidy.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
if [ ! -f "$build/compile_commands.json" ]; then
    echo "No $build/compile_commands.json: configure with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON" >&2
    exit 1
fi
root=$(printf '%s' "$PWD" | sed 's/[][\.*^$+?(){}|]/\\&/g')
scripts/clang-tidy-cached.py "$build" "$PWD" "^$root/(app|startup|widgets|commands|mainwindow|scanwindow|backtestwindow|portfoliowindow|scorecardwindow|charts|guide|account|analysis|backtest|bars|events|log|platform|portfolio|scan|scorecard|settings|stocknames)/[^/]*\.cpp$"
