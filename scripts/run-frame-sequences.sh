#!/usr/bin/env bash
# Runs the generated-drawing sequences of the parts lists (GeneratedFramesCadhost of the
# parts-list tests) over more seeds for longer than the test suite does, several at once,
# and prints the seed of every failure with its first failing step.
#   scripts/run-frame-sequences.sh [SECONDS] [FIRST_SEED] [STEPS]
# SECONDS (default 600) bounds the run; seeds go on from FIRST_SEED (default 1000), in
# batches of 10 per job, JOBS jobs at once (default: half the cores); STEPS steps a seed
# (default 30). Set SUITE_VERIFY_CACHES=1 to check the kept caches as well. Reads
# BUILD_DIR (default build/). Exit status 1 when a seed failed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
seconds="${1:-600}"
next="${2:-1000}"
steps="${3:-30}"
jobs="${JOBS:-$(( $(nproc) / 2 ))}"
binary="$build/partlist/partlist_frame_tests"
[ -x "$binary" ] || { echo "build the tests first: $binary is missing" >&2; exit 2; }
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
deadline=$(( $(date +%s) + seconds ))
failed=0
running=()
batch() {
  local first=$1 last=$(( $1 + 9 ))
  SUITE_FRAME_SEQUENCE_SEEDS="$first-$last" SUITE_FRAME_SEQUENCE_STEPS="$steps" \
    "$binary" --gtest_filter=GeneratedFramesCadhost.SeedsFromTheEnvironment >"$out/$first.log" 2>&1 || true
  if grep -q "^\[  FAILED  \]" "$out/$first.log"; then
    # Each failed seed once, with its first failure; a log without one of the lines looked
    # for is no failure of the script's own.
    grep -o -e "seed [0-9]*, step [^:]*" -e "seed [0-9]*: the run stopped.*" -e "seed [0-9]*: .*test_script.scr:.*" \
      "$out/$first.log" | awk '{ k = $2; gsub(/[^0-9]/, "", k) } !seen[k]++' | sed 's/^/FAILED /' || true
    echo "  log: (seeds $first-$last)"; sed -n '/Failure/,+6p' "$out/$first.log" | head -20 || true
    return 1
  fi
  # A batch whose test did not run (the binary missing or rebuilt meanwhile) passed nothing.
  if ! grep -q "^\[  PASSED  \]" "$out/$first.log"; then
    echo "seeds $first-$last: did not run"; tail -3 "$out/$first.log"
    return 1
  fi
  echo "seeds $first-$last: passed"
}
while [ "$(date +%s)" -lt "$deadline" ]; do
  for (( j = 0; j < jobs; ++j )); do
    batch "$next" & running+=($!)
    next=$(( next + 10 ))
  done
  for pid in "${running[@]}"; do wait "$pid" || failed=1; done
  running=()
done
exit "$failed"
