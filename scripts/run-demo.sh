#!/usr/bin/env bash
# Sets up, builds and runs the demo: a drafting job with the suite on an A3 sheet, written
# under out/ as DXF, as the host stand-in's drawing file, as a PNG picture and as an A3
# PDF page; the picture is copied to docs/demo.png, which the README shows.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
build="${BUILD_DIR:-$root/build}"
"$root/demo/make_demo.sh" "$build" "$root/out"
cp "$root/out/demo.png" "$root/docs/demo.png"
echo "Wrote out/demo.dxf, out/demo.dwg, out/demo.png (copied to docs/demo.png), out/demo.pdf and out/demo-transcript.txt"
