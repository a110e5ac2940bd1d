#!/usr/bin/env bash
# Sets up everything on a Debian 12 machine, builds Zentorix with its tests
# and runs every test with ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev -j"$(nproc)" "$@"
