#!/usr/bin/env bash
# Builds the project and its tests with extended reals in software
# (PROJECT1_SOFT_EXTENDED) in their own build directory and runs the whole
# CTest suite there, each test program once with all its cases: every digit
# must come out as with the x87.
#
# Usage: scripts/run-soft-extended-tests.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
# Line tables are enough for a failure's stack trace, and build in much
# less time than full debugging information.
line_tables="-O2 -g1 -DNDEBUG"

build=${1:-build-soft}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$line_tables" \
    -DPROJECT1_SOFT_EXTENDED=ON -DPROJECT1_BUILD_BENCHMARKS=OFF -DPROJECT1_TEST_PROGRAMS_WHOLE=ON
cmake --build "$build" -j"$(nproc)"
(cd "$build" && ctest --output-on-failure -j"$(nproc)")
