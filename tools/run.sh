#!/usr/bin/env bash
# Installs what building and running the viewer needs, builds the program
# alone into build-run/ and starts it from the project root (where data/ is).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_packages "${BUILD_PACKAGES[@]}"
cmake -S "$ROOT" -B "$ROOT/build-run" -DCMAKE_BUILD_TYPE=Release -DVENDRASSO_TESTS=OFF
cmake --build "$ROOT/build-run" --target vendrasso -j "$(nproc)"
cd "$ROOT"
exec "$ROOT/build-run/vendrasso"
