#!/usr/bin/env bash
# Sets up, builds and runs every test. Warnings are errors here (and so in CI), as in
# scripts/run-demo.sh: after the demo, only what the demo does not need is compiled.
# Reads BUILD_DIR (default build/), BUILD_TYPE (default RelWithDebInfo), BUILD_JOBS
# (compiles at once, default every core; see scripts/build.sh) and TEST_JOBS (tests run
# at once, default every core).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
SUITE_WARNINGS_AS_ERRORS=ON "$root/scripts/build.sh"
build="${BUILD_DIR:-$root/build}"
ctest --test-dir "$build" --output-on-failure -j "${TEST_JOBS:-$(nproc)}" --timeout 300
