#!/usr/bin/env bash
# Installs what is missing, then runs every check and stops at the first
# failure: the normal build with all tests (CTest), the Debian package under
# lintian, the same suite built on the software extended type, the same suite
# built with AddressSanitizer and UndefinedBehaviorSanitizer, bounded
# libFuzzer runs, clang-tidy, and the arm64 cross build with its tests under
# qemu-user. FUZZ_SECONDS sets each fuzzer's time (default 30).
set -euo pipefail
cd "$(dirname "$0")"

jobs=$(nproc)
# A later run, in this clone or a fresh one, takes what an earlier run
# compiled from ccache: it keys objects on paths inside the clone, not on
# where the clone lies.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1

current=""
times=()
section() {
    if [ -n "$current" ]; then
        times+=("$(printf '%5d s  %s' $((SECONDS - section_start)) "$current")")
        echo "---- $current: $((SECONDS - section_start)) s"
    fi
    current=$1
    section_start=$SECONDS
    printf '\n==== %s ====\n' "$1"
}
trap 'status=$?; [ $status -eq 0 ] || printf "\n==== FAILED (exit %s) after %s s ====\n" "$status" "$SECONDS"' EXIT

section "Dependencies"
# The arm64 stage's too: asked for at the end, sudo would ask again.
scripts/install-deps.sh g++-aarch64-linux-gnu qemu-user

section "Normal build and tests"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

section "Debian package (cpack, lintian)"
scripts/check-package.sh build

section "Software extended type: build and tests"
scripts/run-soft-extended-tests.sh build-soft

section "Sanitizer build and tests (ASan, UBSan)"
scripts/run-sanitizer-tests.sh build-asan

section "Fuzzing (${FUZZ_SECONDS:-30} s per target)"
scripts/run-fuzzers.sh build-fuzz "${FUZZ_SECONDS:-30}"

section "clang-tidy"
scripts/run-clang-tidy.sh build

section "arm64 cross build, tests under qemu-user, Analyse cases compared, package"
scripts/run-arm64-tests.sh build-arm64 build

section "All checks passed in $SECONDS s"
printf '%s\n' "${times[@]}"
