#!/usr/bin/env bash
# Configures and builds everything into build/ (or $BUILD_DIR), of BUILD_TYPE (default
# RelWithDebInfo). SUITE_WARNINGS_AS_ERRORS=ON makes warnings errors (the test command
# does); unset, the build folder keeps what it was configured with (off at first).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
jobs="${BUILD_JOBS:-$(nproc)}"
options=(-DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}")
if [[ -n "${SUITE_WARNINGS_AS_ERRORS:-}" ]]; then
  options+=(-DSUITE_WARNINGS_AS_ERRORS="$SUITE_WARNINGS_AS_ERRORS")
fi
cmake -S "$root" -B "$build" -G Ninja "${options[@]}" >/dev/null
cmake --build "$build" -j "$jobs"
