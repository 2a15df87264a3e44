#!/usr/bin/env bash
# Configures build/ (or $BUILD_DIR) and builds the given targets, or everything (every test
# included) when none are given.
#   scripts/build.sh [TARGET...]
# Reads:
#   BUILD_DIR                 the build folder (default build/ of the repository);
#   BUILD_TYPE                the CMake build type (default RelWithDebInfo);
#   BUILD_JOBS                how many compiles run at once (default: every core);
#   SUITE_WARNINGS_AS_ERRORS  ON makes compiler warnings errors, OFF only reports them;
#                             unset, the build folder keeps what it was configured with
#                             (off in a new folder). The demo and the test command set it
#                             ON, both alike, so that neither compiles again what the
#                             other compiled.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
jobs="${BUILD_JOBS:-$(nproc)}"
options=(-DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}")
if [[ -n "${SUITE_WARNINGS_AS_ERRORS:-}" ]]; then
  options+=(-DSUITE_WARNINGS_AS_ERRORS="$SUITE_WARNINGS_AS_ERRORS")
fi
targets=()
[ $# -eq 0 ] || targets=(--target "$@")
cmake -S "$root" -B "$build" -G Ninja "${options[@]}" >/dev/null
cmake --build "$build" -j "$jobs" "${targets[@]}"
