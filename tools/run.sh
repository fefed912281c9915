#!/usr/bin/env bash
# Set up, build and start the viewer from the project root (where data/ is).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cd "$ROOT"
exec "$ROOT/build/vendrasso"
