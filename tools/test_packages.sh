#!/usr/bin/env bash
# Builds the Debian package from build/ (cmake --build build --target package)
# and runs tests/packaging/test_deb.py on it: lintian, the desktop entry and
# AppStream validators, install with dpkg -i, a start of the installed command
# under Xvfb, and removal with dpkg -r. Needs root or sudo.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_packages "${BUILD_PACKAGES[@]}" python3 xvfb xdotool x11-utils imagemagick \
  lintian desktop-file-utils appstream dpkg-dev

# test.sh has configured build/ with the tests; alone, the program is enough.
[ -f "$ROOT/build/CMakeCache.txt" ] ||
  cmake -S "$ROOT" -B "$ROOT/build" -DCMAKE_BUILD_TYPE=Release -DVENDRASSO_TESTS=OFF
cmake --build "$ROOT/build" --target package -j "$(nproc)"
VERSION="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$ROOT/build/CMakeCache.txt")"
# The package is installed into the machine itself: two test runs on one
# machine take turns, or one would find the other's install (or dpkg's lock).
flock /run/lock/vendrasso-package-test python3 "$ROOT/tests/packaging/test_deb.py" \
  "$ROOT/build/vendrasso_${VERSION}_$(dpkg --print-architecture).deb"
