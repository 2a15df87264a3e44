#!/usr/bin/env bash
# Sets up, builds and runs the demo: a drafting job with the suite on two A3 sheets (the
# gear's part drawing, the assembly drawing), each written under out/ as DXF, as the host
# stand-in's drawing file and as a PNG picture, both plotted into one PDF of two A3 pages;
# the pictures are copied to docs/demo.png (the assembly) and docs/demo-gear.png, which the
# README shows.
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
cp "$root/out/assembly.png" "$root/docs/demo.png"
cp "$root/out/gear.png" "$root/docs/demo-gear.png"
echo "Wrote out/gear.dxf, .dwg, .png (copied to docs/demo-gear.png), out/assembly.dxf, .dwg, .png (copied to docs/demo.png), out/demo.pdf and out/demo-transcript.txt"
