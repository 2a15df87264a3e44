#!/usr/bin/env bash
# Sets up, builds and runs the demo: a drafting job with the suite on an A3 sheet, written
# under out/ as DXF, as the host stand-in's drawing file, as a PNG picture and as an A3
# PDF page; the picture is copied to docs/demo.png, which the README shows.
# It builds only what the demo needs (the target suite_demo: cadhost, the modules and the
# install folder with the tools that make its data), with warnings as errors like
# scripts/run-tests.sh, which afterwards compiles the tests alone.
# Reads BUILD_DIR (default build/), BUILD_TYPE (default RelWithDebInfo) and BUILD_JOBS
# (compiles at once, default every core); see scripts/build.sh.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
SUITE_WARNINGS_AS_ERRORS=ON "$root/scripts/build.sh" suite_demo
build="${BUILD_DIR:-$root/build}"
"$root/demo/make_demo.sh" "$build" "$root/out"
cp "$root/out/demo.png" "$root/docs/demo.png"
echo "Wrote out/demo.dxf, out/demo.dwg, out/demo.png (copied to docs/demo.png), out/demo.pdf and out/demo-transcript.txt"
