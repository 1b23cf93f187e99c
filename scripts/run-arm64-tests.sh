#!/usr/bin/env bash
# The arm64 build of what computes: cross-compiles the libraries and their
# tests (the window left out) with Debian's aarch64-linux-gnu compilers
# against a sysroot of Debian's arm64 packages, runs the tests under
# qemu-user, and runs the same random Analyse cases on this machine's build
# and on the arm64 one and compares them. There the extended type is the
# software one, computed by another processor's doubles and flags, and
# char is unsigned: the arithmetic, price files, GBK text and the history
# are what can come out differently. Prints the time of each step. Fails,
# and says so, when the cross compilers, qemu-user or the arm64 packages
# cannot be installed.
#
# Usage: scripts/run-arm64-tests.sh [build-dir] [native-build-dir] [cases]
set -euo pipefail
cd "$(dirname "$0")/.."
# Line tables are enough for a failure's stack trace, and build in much
# less time than full debugging information.
line_tables="-O2 -g1 -DNDEBUG"

build=${1:-build-arm64}
native=${2:-build}
cases=${3:-1000000}
sysroot=$PWD/$build/sysroot
jobs=$(nproc)

step_start=$SECONDS
step() { echo "-- arm64 $1: $((SECONDS - step_start)) s"; step_start=$SECONDS; }
fail() { echo "arm64 build FAILED: $*" >&2; exit 1; }

scripts/install-deps.sh g++-aarch64-linux-gnu qemu-user ||
    fail "cannot install the cross compilers and qemu-user (g++-aarch64-linux-gnu, qemu-user)"
scripts/make-arm64-sysroot.sh "$build" || fail "cannot make the arm64 sysroot"
step "packages and sysroot"

cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DPROJECT1_ARM64_SYSROOT="$sysroot" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPROJECT1_BUILD_WINDOW=OFF -DPROJECT1_BUILD_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$line_tables"
cmake --build "$build" -j"$jobs"
step "cross build"

(cd "$build" && ctest --output-on-failure -j"$jobs")
step "tests under qemu"

scripts/compare-analyse-cases.sh "$native" "$build/tests/analyse_cases" "$cases" qemu-aarch64 -L "$sysroot"
step "$cases Analyse cases compared"

