#!/usr/bin/env bash
# What the fault checks cost: runs the Analyse command built with its checks
# and built without them, three times each in turn, and prints the median
# time per command of each and their ratio.
#
# Usage: bench/run-checks-bench.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
runs=3
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPROJECT1_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target analyse_checked_bench analyse_unchecked_bench >/dev/null

source bench/medians.sh
time_in_turn "$runs" checked "$build/bench/analyse_checked_bench" unchecked "$build/bench/analyse_unchecked_bench"

printf 'median of %d runs, ns per Analyse command\n' "$runs"
printf '%-12s %10s %10s %8s\n' case checked unchecked ratio
for name in $(benchmark_names); do
    checked=$(median checked "$name")
    unchecked=$(median unchecked "$name")
    printf '%-12s %10.1f %10.1f %8s\n' "$name" "$checked" "$unchecked" "$(ratio "$checked" "$unchecked")"
done
echo "goal: checked / unchecked <= 2"
