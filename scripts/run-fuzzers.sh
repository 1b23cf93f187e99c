#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own build directory and
# runs each for a bounded time on a scratch copy of its seed corpus, so the
# repository stays clean. Fails on any crash or violated property; prints
# each target's execution count. A failing input is kept in fuzz-out/.
# The targets run side by side, as many at once as there are cores.
#
# Usage: scripts/run-fuzzers.sh [build-dir] [seconds-per-target]
set -euo pipefail
cd "$(dirname "$0")/.."
# Line tables are enough for a failure's stack trace, and build in much
# less time than full debugging information. -O1, as libFuzzer's own
# examples build them: it compiles in less time than -O2.
line_tables="-O1 -g1 -DNDEBUG"

build=${1:-build-fuzz}
seconds=${2:-45}
targets=(numberreading linebreaks historyfile bandanalysis barreader softextended dayfile scancache)

CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$line_tables" \
    -DPROJECT1_BUILD_FUZZERS=ON -DPROJECT1_BUILD_TESTS=OFF -DPROJECT1_BUILD_BENCHMARKS=OFF
# One build of every target keeps both cores busy to the end.
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The history fuzzer writes and syncs log.txt for every input: in memory
# that runs about twice as fast and spares the disk.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
# Each fuzzer keeps one core busy: they run side by side, one per core.
run_target() {
    local target=$1 corpus="$scratch/$1" artifacts="$PWD/fuzz-out/$1/"
    mkdir -p "$corpus" "$artifacts"
    cp fuzz/corpus/"$target"/* "$corpus"/
    local log="$scratch/$target.log"
    if "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=20 \
        -artifact_prefix="$artifacts" "$corpus" >"$log" 2>&1; then
        echo "fuzz_$target: $(grep '^Done' "$log")"
    else
        tail -n 40 "$log"
        grep -m1 -E "property violated|ERROR:" "$log" || true
        echo "fuzz_$target: FAILED; the input is in $artifacts"
        return 1
    fi
}
failed=()
declare -A running=()
wait_for_one() {
    local pid
    wait -n -p pid "${!running[@]}" || failed+=("fuzz_${running[$pid]}")
    unset "running[$pid]"
}
for target in "${targets[@]}"; do
    [ ${#running[@]} -lt "$(nproc)" ] || wait_for_one
    run_target "$target" &
    running[$!]=$target
done
while [ ${#running[@]} -gt 0 ]; do wait_for_one; done
[ ${#failed[@]} -eq 0 ] || { echo "Fuzzing failed: ${failed[*]}"; exit 1; }
