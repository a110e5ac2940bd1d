#!/usr/bin/env bash
# Sets up everything on a Debian 12 machine, builds Zentorix with its tests
# and runs every test with ctest, on the dev build and on the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev -j"$(nproc)" "$@"
# The same tests again on the sanitizer build (AddressSanitizer with its leak
# check, UndefinedBehaviorSanitizer): a report from any of them fails the run.
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan -j"$(nproc)" "$@"
