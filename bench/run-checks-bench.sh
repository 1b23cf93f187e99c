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

results=$(mktemp)
trap 'rm -f "$results"' EXIT
for ((run = 1; run <= runs; run++)); do
    for kind in checked unchecked; do
        # csv: name,iterations,real_time,cpu_time,time_unit,bytes_per_second,items_per_second,...
        "$build/bench/analyse_${kind}_bench" --benchmark_format=csv 2>/dev/null |
            awk -F, -v kind="$kind" 'NR > 1 && $1 !~ /^name/ { gsub(/"/, "", $1); print kind, $1, 1e9 / $7 }' >>"$results"
    done
done

median() {
    awk -v kind="$1" -v name="$2" '$1 == kind && $2 == name { print $3 }' "$results" | sort -g |
        awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

printf 'median of %d runs, ns per Analyse command\n' "$runs"
printf '%-12s %10s %10s %8s\n' case checked unchecked ratio
for name in $(awk '{ print $2 }' "$results" | sort -u); do
    checked=$(median checked "$name")
    unchecked=$(median unchecked "$name")
    printf '%-12s %10.1f %10.1f %8.2f\n' "$name" "$checked" "$unchecked" \
        "$(awk -v a="$checked" -v b="$unchecked" 'BEGIN { print a / b }')"
done
echo "goal: checked / unchecked <= 2"
