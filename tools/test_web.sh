#!/usr/bin/env bash
# The browser build and its end-to-end tests: installs what is missing,
# configures build-web/ as the README documents it and builds the program,
# installs the tests' npm packages from their lock file into build-web/npm and
# runs the page's tests in headless Chromium: tests/web/e2e.mjs (keyboard and
# mouse), phone.mjs (touch and the key buttons), offline.mjs (manifest and
# service worker), explore.mjs (explore mode and the page's address), trace.mjs
# (trace mode by its keys, its buttons and a link, and M's animated PNG), line.mjs
# (the equation line through the page's text field),
# words.mjs (the page read as text: its words on phones and beside the
# picture, links in the open tab, keys with a button focused, an instant
# press, less motion, axe-core).
# Non-zero when any test fails.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/tools/install_packages.sh"

# googletest: the configure step also sets up the test tree (built by test_web_unit.sh).
install_packages emscripten chromium nodejs python3 cmake make googletest libstb-dev zopfli
# A Node from outside Debian brings its own npm; Debian's Node needs its package.
command -v npm > /dev/null || install_packages npm
# Debian's emscripten finds its JavaScript modules (acorn) there.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

cd "$ROOT"
# The closure compiler that minifies the page's JavaScript, into the build folder.
mkdir -p build-web/closure
cp platform/web/closure/package.json platform/web/closure/package-lock.json build-web/closure/
(cd build-web/closure && npm ci --no-audit --no-fund --loglevel=error)
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release
# The program only: the unit tests of this tree are test_web_unit.sh's.
cmake --build build-web --target vendrasso -j "$(( $(nproc) < 4 ? $(nproc) : 4 ))"
# The tests' packages go into the build folder, from the lock file beside the tests.
NPM_PREFIX="$ROOT/build-web/npm"
mkdir -p "$NPM_PREFIX"
cp tests/web/package.json tests/web/package-lock.json "$NPM_PREFIX/"
(cd "$NPM_PREFIX" && npm ci --no-audit --no-fund --loglevel=error)
failed=0
for tests in e2e phone offline explore trace line words; do
  echo "== tests/web/$tests.mjs"
  node "tests/web/$tests.mjs" || failed=1
done
exit "$failed"
