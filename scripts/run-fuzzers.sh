#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own build directory and
# runs each for a bounded time on a scratch copy of its seed corpus, so the
# repository stays clean. Fails on any crash or violated property; prints
# each target's execution count. A failing input is kept in fuzz-out/.
#
# Usage: scripts/run-fuzzers.sh [build-dir] [seconds-per-target]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-fuzz}
seconds=${2:-45}
targets=(numberreading linebreaks historyfile bandanalysis barreader softextended dayfile scancache)

CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPROJECT1_BUILD_FUZZERS=ON -DPROJECT1_BUILD_TESTS=OFF -DPROJECT1_BUILD_BENCHMARKS=OFF
for target in "${targets[@]}"; do
    cmake --build "$build" -j"$(nproc)" --target "fuzz_$target"
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The history fuzzer writes and syncs log.txt for every input: in memory
# that runs about twice as fast and spares the disk.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
failed=()
for target in "${targets[@]}"; do
    corpus="$scratch/$target"
    artifacts="$PWD/fuzz-out/$target/"
    mkdir -p "$corpus" "$artifacts"
    cp fuzz/corpus/"$target"/* "$corpus"/
    log="$scratch/$target.log"
    if "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=20 \
        -artifact_prefix="$artifacts" "$corpus" >"$log" 2>&1; then
        echo "fuzz_$target: $(grep '^Done' "$log")"
    else
        tail -n 40 "$log"
        grep -m1 -E "property violated|ERROR:" "$log" || true
        echo "fuzz_$target: FAILED; the input is in $artifacts"
        failed+=("fuzz_$target")
    fi
done
[ ${#failed[@]} -eq 0 ] || { echo "Fuzzing failed: ${failed[*]}"; exit 1; }
