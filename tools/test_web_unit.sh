#!/usr/bin/env bash
# The browser build's tests under Node; non-zero when any step fails:
#   1. the unit tests, the allocation test and the GL subset's tests built with emcc
#      (build-web-tests/, apart from the program's build-web/), run by ctest
#      under Node, and the subset's pictures of the scenes in headless
#      Chromium against the Linux pictures;
#   2. the scene dump and the equation dump of the browser build against the
#      Linux build's (build-dump/), word by word.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/install_packages.sh"
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

install_packages cmake make g++ python3 emscripten nodejs googletest libbenchmark-dev \
  chromium imagemagick libstb-dev \
  libsdl2-dev libgl-dev libglu1-mesa-dev
# Debian's emcc runs its JavaScript tools with Node and finds acorn only here.
export NODE_PATH=/usr/share/nodejs

echo "== browser build: unit, allocation and GL subset tests; the subset's pictures"
emcmake cmake -S . -B build-web-tests -DCMAKE_BUILD_TYPE=Release -DVENDRASSO_BENCH=ON > /dev/null
cmake --build build-web-tests --target unit_tests frame_allocations_test gl_subset_tests web_page_files_test web_libc_test render_scene \
  bench_scene_dump bench_equation_dump -j "$(nproc)"
(cd build-web-tests && ctest --output-on-failure --no-tests=error)

echo "== scene and equation dumps: browser build against Linux build"
cmake -S . -B build-dump -DCMAKE_BUILD_TYPE=Release -DVENDRASSO_TESTS=OFF -DVENDRASSO_BENCH=ON \
  > /dev/null
cmake --build build-dump --target bench_scene_dump bench_equation_dump -j "$(nproc)"
python3 tests/web/compare_scene_dump.py "$ROOT/build-dump/bench/bench_scene_dump" \
  "$ROOT/build-web-tests/bench/bench_scene_dump.js"
python3 tests/web/compare_scene_dump.py "$ROOT/build-dump/bench/bench_equation_dump" \
  "$ROOT/build-web-tests/bench/bench_equation_dump.js" "equations "
