#!/usr/bin/env bash
# Builds the Debian package of a configured and built tree with cpack and
# checks it with lintian: any error or warning fails.
#
# Usage: scripts/check-package.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
rm -f "$build"/project1_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/project1_*.deb)
# lintian warns when run as root, which CI is; that note is not a finding.
lintian --fail-on error,warning --info "$deb" 2> >(grep -v 'running with root privileges' >&2)
echo "$deb: lintian found no error or warning"
