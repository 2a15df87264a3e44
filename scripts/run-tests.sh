#!/usr/bin/env bash
# Sets up, builds and runs every test. Warnings are errors here (and so in CI).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
SUITE_WARNINGS_AS_ERRORS=ON "$root/scripts/build.sh"
build="${BUILD_DIR:-$root/build}"
ctest --test-dir "$build" --output-on-failure -j "${TEST_JOBS:-$(nproc)}" --timeout 300
