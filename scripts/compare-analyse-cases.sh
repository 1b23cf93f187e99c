#!/usr/bin/env bash
# Runs the same random Analyse cases on this machine's build and on another
# build's analyse_cases (started through a runner such as an emulator) and
# fails unless both tell the same outcomes and the same digest of every
# case's record. Each side runs its cases in two halves side by side.
#
# Usage: scripts/compare-analyse-cases.sh native-build-dir other-analyse_cases cases [runner...]
set -euo pipefail
cd "$(dirname "$0")/.."

native=$1
other=$2
cases=$3
shift 3
runner=("$@")

[ -f "$native/CMakeCache.txt" ] || cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$native" -j"$(nproc)" --target analyse_cases

# The summaries of the two halves, first half first.
run_halves() {
    local half=$((cases / 2)) scratch pid
    scratch=$(mktemp -d)
    "$@" --first 0 --count "$half" >"$scratch/first" &
    pid=$!
    local status=0
    "$@" --first "$half" --count "$((cases - half))" >"$scratch/second" || status=1
    wait "$pid" || status=1
    cat "$scratch/first" "$scratch/second"
    rm -rf "$scratch"
    return "$status"
}

# A command substitution ignores set -e inside it: a failed run must end
# the comparison, as two equally empty outputs would pass it.
here=$(run_halves "$native/tests/analyse_cases") || { echo "the cases failed on this build" >&2; exit 1; }
there=$(run_halves "${runner[@]}" "$other") || { echo "the cases failed on the other build" >&2; exit 1; }
echo "$here"
if [ "$here" != "$there" ]; then
    echo "$there"
    echo "The builds differ: run both with --records over a range of cases and compare the lines." >&2
    exit 1
fi
echo "$cases Analyse cases the same on both builds"
