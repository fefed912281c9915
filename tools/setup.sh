#!/usr/bin/env bash
# Installs what the viewer and its tests need on Debian 12 (only what is
# missing), then configures and builds into build/. Sourced by run.sh and test.sh.
set -euo pipefail

PACKAGES=(g++ cmake make pkg-config libsdl2-dev libgl-dev libglu1-mesa-dev libgl1-mesa-dri
          libgtest-dev python3 xvfb xdotool x11-utils imagemagick openbox
          gcc libxtst6 clang-14 libclang-rt-14-dev)
PACKAGES+=("${EXTRA_PACKAGES[@]+"${EXTRA_PACKAGES[@]}"}")

missing=()
for package in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cmake -S "$ROOT" -B "$ROOT/build" -DCMAKE_BUILD_TYPE=Release ${CMAKE_EXTRA_ARGS:-}
cmake --build "$ROOT/build" -j "$(nproc)"
