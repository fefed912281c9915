#!/usr/bin/env bash
# The Windows build, tested under Wine; non-zero when any step fails:
#   1. the cross build of the README (build-windows/, mingw-w64, static);
#   2. the import tables (KnownDLLs only: OPENGL32, GLU32 and WINMM are
#      delay-loaded) and the resources (icon, version, manifest);
#   3. the unit tests (unit_tests.exe) and the backend's save-file test
#      (win32_files_tests.exe) and its typed text (win32_text_tests.exe) under Wine;
#   4. the scene dump and the equation dump of the Windows build against the
#      Linux build's, value by value (build-windows/ with the dumps,
#      build-dump/ for Linux);
#   5. the zip and the installer (build-windows/Vendrasso-*-win64.zip and
#      -setup.exe): install, start, quit and uninstall under Wine, the folders
#      the installer refuses and the upgrade's folder;
#   6. the end-to-end tests of vendrasso.exe under Wine, among them DLLs
#      planted beside it.
# Every Wine step runs in a temporary prefix with an Xvfb of its own.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/install_packages.sh"
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

install_packages cmake make g++ python3 g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 \
  wine wine64 googletest libbenchmark-dev nsis xvfb xdotool x11-utils imagemagick libstb-dev

JOBS="$(( $(nproc) < 4 ? 2 : 4 ))"
WIN="$ROOT/build-windows"
# Compiled test modules go to the build tree, not beside the scripts.
export PYTHONPYCACHEPREFIX="$WIN/pycache"

echo "== Windows cross build"
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release
cmake --build build-windows -j "$JOBS"

VERSION="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/CMakeCache.txt)"

echo "== import tables and resources"
python3 tests/wine/check_imports.py "$WIN/vendrasso.exe" "$WIN/tests/unit_tests.exe"
python3 tests/wine/check_resources.py "$VERSION" "$WIN/vendrasso.exe"

echo "== unit tests under Wine"
python3 tests/wine/wineenv.py "$WIN/tests/unit_tests.exe" --gtest_brief=1
python3 tests/wine/wineenv.py "$WIN/tests/win32_files_tests.exe" --gtest_brief=1
python3 tests/wine/wineenv.py "$WIN/tests/win32_text_tests.exe" --gtest_brief=1

echo "== scene and equation dumps: Windows build against Linux build"
cmake -S . -B build-windows -DVENDRASSO_BENCH=ON > /dev/null
cmake --build build-windows --target bench_scene_dump bench_equation_dump -j "$JOBS"
cmake -S . -B build-dump -DCMAKE_BUILD_TYPE=Release -DVENDRASSO_TESTS=OFF -DVENDRASSO_BENCH=ON \
  > /dev/null
cmake --build build-dump --target bench_scene_dump bench_equation_dump -j "$JOBS"
python3 tests/wine/compare_scene_dump.py "$ROOT/build-dump/bench/bench_scene_dump" \
  "$WIN/bench/bench_scene_dump.exe"
python3 tests/wine/compare_scene_dump.py "$ROOT/build-dump/bench/bench_equation_dump" \
  "$WIN/bench/bench_equation_dump.exe" "equations "

echo "== Windows zip and installer"
cmake --build build-windows --target package installer
python3 tests/wine/test_installer.py "$WIN/Vendrasso-$VERSION-win64-setup.exe" \
  "$WIN/Vendrasso-$VERSION-win64.zip"

if [ -f tests/e2e/wine/run_all.py ]; then
  echo "== end-to-end tests under Wine"
  python3 tests/e2e/wine/run_all.py build-windows
fi
