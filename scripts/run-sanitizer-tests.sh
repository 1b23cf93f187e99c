#!/usr/bin/env bash
# Builds the project and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (gcc, benchmarks off) in their own build
# directory and runs the whole CTest suite there, widget and end-to-end tests
# included, each test program once with all its cases. Any report fails the
# run: undefined behaviour stops the program, and leaks are checked at every
# program's exit. The x87 differential test is the normal build's: it checks
# arithmetic, not memory.
#
# Usage: scripts/run-sanitizer-tests.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
# Line tables are enough for a failure's stack trace, and build in much
# less time than full debugging information. -O1, as the sanitizers'
# authors advise: instrumented code compiles in about two thirds of the
# time at -O2 and still runs fast.
line_tables="-O1 -g1 -DNDEBUG"

build=${1:-build-asan}
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

export ASAN_OPTIONS=detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1

CXX=g++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPROJECT1_BUILD_BENCHMARKS=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$line_tables" \
    -DPROJECT1_TEST_PROGRAMS_WHOLE=ON -DPROJECT1_X87_DIFFERENTIAL=OFF \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags"
cmake --build "$build" -j"$(nproc)"
(cd "$build" && ctest --output-on-failure -j"$(nproc)")
