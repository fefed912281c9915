#!/usr/bin/env bash
# Builds tools/make_font.cpp and writes data/font.bmp with it. Needs g++,
# pkg-config, libfreetype-dev and fonts-dejavu-core. Run from anywhere.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
g++ -std=c++17 -O2 -Wall -Wextra -Werror "$ROOT/tools/make_font.cpp" -o "$WORK/make_font" \
    $(pkg-config --cflags --libs freetype2)
mkdir -p "$ROOT/data"
"$WORK/make_font" "$ROOT/data/font.bmp"
