#!/usr/bin/env bash
# Sets up, builds and runs the demo: a drafting job with the suite on two A3 sheets (the
# gear's part drawing, the assembly drawing), each written under out/ as DXF, as the host
# stand-in's drawing file and as a PNG picture, both plotted into one PDF of two A3 pages;
# the pictures are copied to docs/demo.png (the assembly) and docs/demo-gear.png, which the
# README shows.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
build="${BUILD_DIR:-$root/build}"
"$root/demo/make_demo.sh" "$build" "$root/out"
cp "$root/out/assembly.png" "$root/docs/demo.png"
cp "$root/out/gear.png" "$root/docs/demo-gear.png"
echo "Wrote out/gear.dxf, .dwg, .png (copied to docs/demo-gear.png), out/assembly.dxf, .dwg, .png (copied to docs/demo.png), out/demo.pdf and out/demo-transcript.txt"
