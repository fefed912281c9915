#!/usr/bin/env bash
# Installs what the viewer and its tests need on Debian 12 (only what is
# missing), then configures and builds into build/. Sourced by run.sh and test.sh.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/install_packages.sh"

PACKAGES=(g++ cmake make pkg-config libsdl2-dev libgl-dev libglu1-mesa-dev libgl1-mesa-dri
          libgtest-dev python3 xvfb xdotool x11-utils imagemagick openbox
          gcc libxtst6 clang-14 libclang-rt-14-dev)
PACKAGES+=("${EXTRA_PACKAGES[@]+"${EXTRA_PACKAGES[@]}"}")
install_packages "${PACKAGES[@]}"

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cmake -S "$ROOT" -B "$ROOT/build" -DCMAKE_BUILD_TYPE=Release ${CMAKE_EXTRA_ARGS:-}
cmake --build "$ROOT/build" -j "$(nproc)"
