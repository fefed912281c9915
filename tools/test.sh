#!/usr/bin/env bash
# Set up, build and run every test (unit and end to end); non-zero when any fails.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cd "$ROOT/build"
ctest --output-on-failure -j "$(( $(nproc) < 4 ? 2 : 4 ))"
