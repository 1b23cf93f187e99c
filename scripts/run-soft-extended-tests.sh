#!/usr/bin/env bash
# Builds the project and its tests with extended reals in software
# (PROJECT1_SOFT_EXTENDED) in their own build directory and runs the whole
# CTest suite there: every digit must come out as with the x87.
#
# Usage: scripts/run-soft-extended-tests.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-soft}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPROJECT1_SOFT_EXTENDED=ON -DPROJECT1_BUILD_BENCHMARKS=OFF
cmake --build "$build" -j"$(nproc)"
(cd "$build" && ctest --output-on-failure -j"$(nproc)")
