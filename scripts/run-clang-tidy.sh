#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over the program's own
# sources and headers (every folder of layers.txt), using the compile
# commands of a configured build. Any warning is an error.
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
# Every folder of layers.txt.
folders=$(grep -E '^(libraries|window):' layers.txt | sed 's/^[a-z]*: *//' | tr -s ' \n' '||' | sed 's/|$//')
scripts/clang-tidy-cached.py "$build" "$PWD" "^$root/($folders)/[^/]*\.cpp$" "^$root/($folders)/[^/]*\.h$"
