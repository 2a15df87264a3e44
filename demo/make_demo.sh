#!/usr/bin/env bash
# Runs the demo with a built tree: two A3 sheets, each drawn by cadhost on the
# drafting-command module's A3 border drawing (support/A3.dwg): demo/gear.scr the gear's
# part drawing (sheet 1), demo/assembly.scr the assembly drawing (sheet 2). They run on a
# copy of the install folder as built (build/install-as-built) whose ZRVKavel.ini takes the demo's settings (each key of
# demo/ZRVKavel.ini replaces or adds the shipped one; the file stays GBK with CR LF line
# ends, as the suite keeps its settings). Each saved drawing file is opened again, written
# as DXF and plotted by -PLOT on an A3 page at 1:1 as a drafter prints (its limits, the
# style table monochrome.ctb, lineweights); pdfunite joins the two pages into demo.pdf.
# Prints the demo's step lines; the whole transcript stays in OUT.
#   demo/make_demo.sh BUILD_DIR OUT_DIR
# Writes OUT_DIR/gear.dwg (the host stand-in's drawing file), gear.dxf, gear.png, gear.pdf,
# the same four of assembly, demo.pdf (both A3 pages), demo-transcript.txt and
# demo-messages.txt.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$1" && pwd)"
mkdir -p "$2"
out="$(cd "$2" && pwd)"
install="$out/demo-install"
rm -rf "$install"
cp -r "$build/install-as-built" "$install"
/usr/bin/python3 - "$root/demo/ZRVKavel.ini" "$install/UserDef/UserData/ZRVKavel.ini" <<'EOF'
import sys

def sections(lines):
    found, name = {}, None
    for line in lines:
        line = line.strip()
        if line.startswith("[") and line.endswith("]"):
            name = line[1:-1]
            found.setdefault(name, [])
        elif name is not None and "=" in line:
            found[name].append(line.split("=", 1))
    return found

with open(sys.argv[1], encoding="utf-8") as f:
    demo = sections(f)
with open(sys.argv[2], encoding="gbk") as f:
    shipped = sections(f)
for name, keys in demo.items():
    target = shipped.setdefault(name, [])
    for key, value in keys:
        row = next((r for r in target if r[0] == key), None)
        if row:
            row[1] = value
        else:
            target.append([key, value])
with open(sys.argv[2], "w", encoding="gbk", newline="\r\n") as f:
    f.write("\n".join("[%s]\n%s\n" % (name, "".join("%s=%s\n" % tuple(r) for r in keys)) for name, keys in shipped.items()))
EOF
# cadhost's own messages (files written, failures) go to demo-messages.txt, shown on failure.
messages="$out/demo-messages.txt"
transcript="$out/demo-transcript.txt"
: > "$messages"
: > "$transcript"
failed() {
  cat "$messages" >&2
  echo "The demo failed; its transcript is $transcript" >&2
  exit 1
}
for sheet in gear assembly; do
  "$build/bin/cadhost" --install "$install" --open "$install/support/A3.dwg" --script "$root/demo/$sheet.scr" \
      --save "$out/$sheet.dwg" --png "$out/$sheet.png" >> "$transcript" 2>> "$messages" || failed
  plot="$install/$sheet-plot.scr"
  echo "-PLOT Y \"\" \"DWG To PDF.pc3\" \"ISO 全页 A3 (420.00 x 297.00 毫米)\" M L N L 1:1 C Y monochrome.ctb Y A \"$out/$sheet.pdf\" N Y" > "$plot"
  "$build/bin/cadhost" --install "$install" --open "$out/$sheet.dwg" --script "$plot" --save "$out/$sheet.dxf" \
      > /dev/null 2>> "$messages" || failed
done
pdfunite "$out/gear.pdf" "$out/assembly.pdf" "$out/demo.pdf"
grep '^\[[0-9]' "$transcript"
