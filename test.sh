#!/usr/bin/env bash
# Installs what is missing, builds the program and runs every CTest test:
# the check for trying the program or a change.
#
# ./test.sh --all runs every stage, as CI does, and stops at the first
# failure: the normal build with all tests and the benchmarks, the Debian
# package under lintian, the arithmetic's tests built on the software
# extended type, the suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer, bounded libFuzzer runs, clang-tidy, and the
# libraries' tests cross-built for arm64 under qemu-user. FUZZ_SECONDS sets
# each fuzzer's time (default 30).
#
# Usage: ./test.sh [--all]
set -euo pipefail
cd "$(dirname "$0")"

all=false
case "${1:-}" in
"") ;;
--all) all=true ;;
*) echo "Usage: $0 [--all]" >&2; exit 2 ;;
esac

jobs=$(nproc)
# A later run, in this clone or a fresh one, takes what an earlier run
# compiled from ccache: it keys objects on paths inside the clone, not on
# where the clone lies.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
# The precompiled headers are made during the build: ccache takes them and
# the sources that include them only when told their times do not matter.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# Ninja for every build folder the checks make.
export CMAKE_GENERATOR=Ninja
# The checks never touch the user's own settings, cache or history: the
# program and the tests they start keep theirs in a folder of the run's own.
test_home=$PWD/build-test-home
# What the checks keep for the next run (clang-tidy's passed files) stays
# in the user's cache, shared by every clone.
export PROJECT1_CHECKS_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/project1-checks
# ccache too, which would otherwise follow XDG_CACHE_HOME below.
export CCACHE_DIR=${CCACHE_DIR:-$(ccache -k cache_dir 2>/dev/null || echo "${XDG_CACHE_HOME:-$HOME/.cache}/ccache")}
mkdir -p "$test_home"
export XDG_CONFIG_HOME=$test_home/config XDG_CACHE_HOME=$test_home/cache XDG_DATA_HOME=$test_home/data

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
if $all; then
    # The arm64 stage's too: asked for at the end, sudo would ask again.
    scripts/install-deps.sh g++-aarch64-linux-gnu qemu-user
else
    scripts/install-deps.sh
fi

section "Normal build and tests"
# No file includes one from a higher folder (layers.txt).
scripts/check-layers.py
# The benchmarks are no CTest test: only the full run builds them.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
    -DPROJECT1_BUILD_BENCHMARKS="$($all && echo ON || echo OFF)"
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

if $all; then
    section "Debian package (cpack, lintian)"
    scripts/check-package.sh build

    section "Software extended type: the arithmetic's tests"
    scripts/run-soft-extended-tests.sh build-soft

    section "Sanitizer build and tests (ASan, UBSan)"
    scripts/run-sanitizer-tests.sh build-asan

    section "Fuzzing (${FUZZ_SECONDS:-30} s per target)"
    scripts/run-fuzzers.sh build-fuzz "${FUZZ_SECONDS:-30}"

    section "clang-tidy"
    scripts/run-clang-tidy.sh build

    section "arm64 cross build of the libraries, their tests under qemu-user, Analyse cases compared"
    scripts/run-arm64-tests.sh build-arm64 build
fi

section "All checks passed in $SECONDS s"
printf '%s\n' "${times[@]}"
