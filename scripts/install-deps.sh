#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need,
# and any packages named as arguments, only those that are missing. Uses
# sudo when not run as root.
#
# Usage: scripts/install-deps.sh [package...]
set -euo pipefail

packages=(
    cmake g++ make ninja-build lld pkg-config ccache
    qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-charts-dev libqt6opengl6-dev
    # The scan's cache: Qt SQL's SQLite driver, and xxHash for its checksums.
    libqt6sql6-sqlite libxxhash-dev
    # lupdate and lrelease, their CMake package, and Qt's own Chinese texts.
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev
    clang clang-tidy libclang-rt-14-dev
    xvfb xauth xdotool x11-utils imagemagick
    fontconfig
    # The common Chinese font sets: the window is checked with each alone.
    fonts-noto-cjk fonts-wqy-microhei fonts-wqy-zenhei fonts-arphic-uming fonts-arphic-ukai
    # The accessibility tree read over D-Bus, as screen readers read it.
    dbus at-spi2-core python3-pyatspi
    # Desktop entry, AppStream metadata and package checks.
    desktop-file-utils appstream lintian
    dpkg-dev file
    "$@"
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
