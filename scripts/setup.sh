#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the build and the tests need (Debian 12, apt-get as root),
# then configures and builds into ./build. Quick when all is already there.
set -euo pipefail
cd "$(dirname "$0")/.."

# (The packages' test, tests/e2e/package_deb.sh, needs dpkg-dev, lintian,
# rpm, appstream, desktop-file-utils and bash-completion; help2man makes
# the manual pages.)
# (qt6-charts-dev's CMake package needs Qt6OpenGL's, from libqt6opengl6-dev,
# which Debian 12 does not pull in with it.)
PACKAGES=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev
  libqt6multimedia6
  libgtest-dev libgmock-dev libbenchmark-dev
  libarchive-dev liblhasa-dev lhasa 7zip libarchive-tools
  libuchardet-dev nkf
  libcli11-dev
  libxcb1-dev file
  xvfb xauth x11-utils imagemagick xdotool openbox trayer
  fonts-ipafont-gothic fonts-ipafont-mincho
  qt6-qpa-plugins
  qt6-translations-l10n qt6-l10n-tools
  clang-14 libclang-rt-14-dev clang-format clang-tidy
  dpkg-dev help2man lintian rpm appstream desktop-file-utils bash-completion
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]} (run as root, or install them with apt-get)" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

BUILD_DIR=${BUILD_DIR:-build}
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$BUILD_DIR" -j"$(nproc)"
