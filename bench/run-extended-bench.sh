#!/usr/bin/env bash
# Times the extended arithmetic of the x87 and of the software type in one
# run: builds extended_bench in build/ (hardware) and build-soft/ (software),
# runs both three times in turn and reports the medians of CPU time per
# item as ratios: the x87 with its fault checks against the same operations
# unchecked, and the software type against the x87 with checks for the
# operations, the number conversions and the Analyse command.
#
# Usage: bench/run-extended-bench.sh
set -euo pipefail
cd "$(dirname "$0")/.."

runs=3
declare -A builds=([hardware]=build [software]=build-soft)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPROJECT1_BUILD_BENCHMARKS=ON >/dev/null
cmake -S . -B build-soft -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPROJECT1_BUILD_BENCHMARKS=ON \
    -DPROJECT1_SOFT_EXTENDED=ON >/dev/null
for type in hardware software; do
    cmake --build "${builds[$type]}" -j"$(nproc)" --target extended_bench >/dev/null
done

source bench/medians.sh
time_in_turn "$runs" hardware "${builds[hardware]}/bench/extended_bench" software "${builds[software]}/bench/extended_bench"

checked=$(median hardware checked_operations)
unchecked=$(median hardware unchecked_operations)
printf 'median of %d runs, ns per item\n' "$runs"
printf '%-22s %10s %10s %8s\n' benchmark hardware software 'sw/hw'
for name in checked_operations unchecked_operations number_conversions analyse; do
    hw=$(median hardware "$name")
    sw=$(median software "$name")
    printf '%-22s %10.2f %10.2f %8s\n' "$name" "$hw" "$sw" "$(ratio "$sw" "$hw")"
done
printf 'x87 with checks / x87 unchecked: %s (goal <= 2)\n' "$(ratio "$checked" "$unchecked")"
printf 'software with checks / x87 with checks: %s (goal <= 2)\n' \
    "$(ratio "$(median software checked_operations)" "$checked")"
