#!/usr/bin/env bash
# Builds the tests of the extended type and of what computes with it
# (target arithmetic_tests: the number reading and text, the band analysis,
# price files, the backtest, the account, the scan, the Analyse cases) with
# extended reals in software (PROJECT1_SOFT_EXTENDED) in their own build
# directory, without the window, and runs them (label arithmetic), each test
# program once with all its cases: every digit must come out as with the
# x87. What does not compute with the extended type (the window, the
# history file) runs the same on either type and is left to the normal build.
#
# Usage: scripts/run-soft-extended-tests.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
# Line tables are enough for a failure's stack trace, and build in much
# less time than full debugging information.
line_tables="-O2 -g1 -DNDEBUG"

build=${1:-build-soft}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$line_tables" \
    -DPROJECT1_SOFT_EXTENDED=ON -DPROJECT1_BUILD_WINDOW=OFF -DPROJECT1_BUILD_BENCHMARKS=OFF \
    -DPROJECT1_TEST_PROGRAMS_WHOLE=ON
cmake --build "$build" -j"$(nproc)" --target arithmetic_tests
(cd "$build" && ctest --output-on-failure -j"$(nproc)" -L arithmetic)
