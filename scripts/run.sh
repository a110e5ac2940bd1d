#!/usr/bin/env bash
# Sets up everything on a Debian 12 machine, builds Zentorix, registers its
# COM-style libraries and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev
exec scripts/start.sh build/dev/stage "$@"
