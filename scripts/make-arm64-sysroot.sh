#!/usr/bin/env bash
# Makes a sysroot of Debian's arm64 packages for the cross build to link
# against and qemu-user to run the programs in: the C and C++ runtime, Qt
# and GoogleTest with everything they depend on. apt resolves and downloads
# them with a state of its own in <dir>/apt, so this machine's package
# lists and architectures stay as they are. A sysroot made from the same
# package list is kept.
#
# Usage: scripts/make-arm64-sysroot.sh <dir>     (the sysroot is <dir>/sysroot)
set -euo pipefail

dir=$(realpath -m "$1")
sysroot=$dir/sysroot
state=$dir/apt
packages=(libc6-dev libstdc++-12-dev qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgtest-dev libgmock-dev
          libqt6sql6-sqlite libxxhash-dev)
made_from="$sysroot/.packages"

if [ "$(cat "$made_from" 2>/dev/null)" = "${packages[*]}" ]; then
    echo "arm64 sysroot: $sysroot (kept)"
    exit 0
fi

rm -rf "$sysroot" "$state"
mkdir -p "$state/lists/partial" "$state/archives/partial" "$state/cache" "$sysroot"
: >"$state/status" # nothing installed: apt fetches every dependency
apt=(apt-get -qq
    -o APT::Architecture=arm64 -o APT::Architectures=arm64
    -o Dir::State::Lists="$state/lists" -o Dir::State::status="$state/status"
    -o Dir::Cache="$state/cache" -o Dir::Cache::archives="$state/archives"
    -o APT::Sandbox::User="$(id -un)" -o APT::Install-Recommends=false)
if ! "${apt[@]}" update || ! "${apt[@]}" install --download-only -y "${packages[@]}" >/dev/null; then
    echo "arm64 sysroot: cannot download Debian's arm64 packages ${packages[*]}" >&2
    exit 1
fi

for deb in "$state"/archives/*.deb; do
    dpkg-deb -x "$deb" "$sysroot"
done
# Absolute links (libm.so -> /lib/...) must stay inside the sysroot.
find "$sysroot" -type l -lname '/*' -print0 | while IFS= read -r -d '' link; do
    ln -sfnr "$sysroot$(readlink "$link")" "$link"
done
echo "arm64 sysroot: $sysroot ($(ls "$state"/archives/*.deb | wc -l) packages)"
rm -rf "$state"
echo "${packages[*]}" >"$made_from"
