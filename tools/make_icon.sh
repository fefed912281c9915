#!/usr/bin/env bash
# Builds tools/make_icon.cpp with the curve generators and writes the icon:
# packaging/linux/vendrasso.svg, the 256 x 256 packaging/linux/vendrasso.png
# (drawn by ImageMagick from the same vertices) and packaging/windows/vendrasso.ico
# (that PNG at 256, 48, 32 and 16 pixels), and the page's tab icon,
# platform/web/vendrasso-favicon.svg (the SVG in whole pixels). Needs g++, libgl-dev and
# ImageMagick. Run from anywhere.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
g++ -std=c++17 -O2 -Wall -Wextra -Werror -ffp-contract=off -I"$ROOT" \
    "$ROOT/tools/make_icon.cpp" "$ROOT/curves/cycloids.cpp" "$ROOT/curves/circle_ellipse.cpp" -o "$WORK/make_icon"
"$WORK/make_icon" "$ROOT/packaging/linux/vendrasso.svg" "$WORK/icon.mvg" 256 \
    "$ROOT/platform/web/vendrasso-favicon.svg"
convert -background none "mvg:$WORK/icon.mvg" -strip "png32:$ROOT/packaging/linux/vendrasso.png"
# The Windows icon, for the exe's resources: the PNG at the sizes Explorer asks for.
convert "$ROOT/packaging/linux/vendrasso.png" -define icon:auto-resize=256,48,32,16 \
  "$ROOT/packaging/windows/vendrasso.ico"
