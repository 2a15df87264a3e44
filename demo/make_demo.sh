#!/usr/bin/env bash
# Runs the demo with a built tree: cadhost opens the drafting-command module's A3 border
# drawing (support/A3.dwg) and draws demo/demo.scr on it, on a copy of the install folder
# that holds the demo's settings (demo/ZRVKavel.ini, laid out as GBK with CR LF line ends
# as the suite keeps its settings), then opens the saved drawing file again and writes it
# as DXF. Prints the demo's step lines; the whole transcript stays in OUT.
#   demo/make_demo.sh BUILD_DIR OUT_DIR
# Writes OUT_DIR/demo.dwg (the host stand-in's drawing file), demo.dxf, demo.png,
# demo.pdf (an A3 page at 1:1), demo-transcript.txt and demo-messages.txt.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$1" && pwd)"
mkdir -p "$2"
out="$(cd "$2" && pwd)"
install="$out/demo-install"
rm -rf "$install"
cp -r "$build/install" "$install"
iconv -f UTF-8 -t GBK "$root/demo/ZRVKavel.ini" | sed 's/$/\r/' > "$install/UserDef/UserData/ZRVKavel.ini"
# cadhost's own messages (files written, failures) go to demo-messages.txt, shown on failure.
messages="$out/demo-messages.txt"
if ! "$build/bin/cadhost" --install "$install" --open "$install/support/A3.dwg" --script "$root/demo/demo.scr" --save "$out/demo.dwg" \
    --png "$out/demo.png" --pdf "$out/demo.pdf" > "$out/demo-transcript.txt" 2> "$messages"; then
  cat "$messages" >&2
  echo "The demo failed; its transcript is $out/demo-transcript.txt" >&2
  exit 1
fi
if ! "$build/bin/cadhost" --install "$install" --open "$out/demo.dwg" --save "$out/demo.dxf" > /dev/null 2>> "$messages"; then
  cat "$messages" >&2
  exit 1
fi
grep '^\[[0-9]' "$out/demo-transcript.txt"
