#!/usr/bin/env bash
# Builds the project and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (gcc, benchmarks off) in their own build
# directory and runs the whole CTest suite there, widget and end-to-end tests
# included. Any report fails the run: undefined behaviour stops the program,
# and leaks are checked at every test's exit.
#
# Usage: scripts/run-sanitizer-tests.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-asan}
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

# Test discovery runs the test programs during the build, so these hold for
# the build as well as for CTest.
export ASAN_OPTIONS=detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1

CXX=g++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPROJECT1_BUILD_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags"
cmake --build "$build" -j"$(nproc)"
(cd "$build" && ctest --output-on-failure -j"$(nproc)")
