#!/usr/bin/env bash
# What building and running the viewer needs on Debian 12, and the project
# root. Sourced by run.sh, test.sh and test_packages.sh, which add what they
# need besides, install it (only what is missing) and build.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/install_packages.sh"

BUILD_PACKAGES=(g++ cmake make pkg-config libsdl2-dev libgl-dev libglu1-mesa-dev libgl1-mesa-dri)
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
