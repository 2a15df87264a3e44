#!/usr/bin/env bash
# Sets up, builds and runs the demo: the host runs a script that draws a drawing and
# saves it as DXF and as a PNG picture under out/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
build="${BUILD_DIR:-$root/build}"
mkdir -p "$root/out"
"$build/bin/cadhost" --install "$build/install" --script "$root/demo/demo.scr" \
  --save "$root/out/demo.dxf" --png "$root/out/demo.png"
