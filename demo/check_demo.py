#!/usr/bin/python3
"""Checks what the demo wrote (demo/make_demo.sh) as an outside reader sees it:
  - the transcript has every step's line and no cancelled command or unused answer;
  - demo.dxf reads in python3-ezdxf without audit errors and holds the drawing's kinds:
    the host's dimensions (with their measurements) and hatches, and every kind of
    annotation the demo makes;
  - the parts list: four rows stacked on the header above the title block, numbered 1 to 4
    from the bottom with the parts left after the washer was dropped, and four balloons
    showing the same numbers;
  - the links, read through the drawing file opened again in cadhost (LIST of every
    annotation): each balloon is linked with exactly the row of its number and that row
    with the balloon, by the same handles as in the DXF file;
  - demo.pdf is one page, A3 landscape (420 x 297 mm);
  - with --picture FILE: demo.png is that file byte for byte (the README's picture is the
    one the demo makes now).

  check_demo.py --cadhost BIN OUT_DIR [--picture FILE]

Exit status: 0 all checks passed, 1 a check failed, 77 python3-ezdxf is not installed.
"""
import argparse
import collections
import os
import re
import subprocess
import sys
import zlib

try:
    import ezdxf
except ImportError:
    print("python3-ezdxf is not installed")
    sys.exit(77)

HERE = os.path.dirname(os.path.abspath(__file__))

# What the demo makes: annotation kinds with their counts, and the host's entities.
ANNOTATIONS = {
    "_ZRV_REG_CUCAODO": 2,  # roughness: on the shaft's face and on the section's circle
    "_ZRV_REG_JIZHUN": 1,
    "_ZRV_REG_XINGWEIGONGCHA": 1,
    "_ZRV_REG_DAOJIAO": 1,
    "_ZRV_REG_LUOWEN": 1,
    "_ZRV_REG_ZHUIXIEDU": 1,
    "_ZRV_REG_XIANGSHITU": 1,
    "_ZRV_REG_FANGDA": 1,
    "_ZRV_REG_HANJIE": 1,
    "_ZRV_REG_DOREV": 4,
    "_ZRV_REG_TABLEROW": 4,
}
HOST_KINDS = {"DIMENSION": 5, "HATCH": 3}
# The dimensions' measurements and texts: lengths, diameters across the shaft, the keyway.
DIMENSIONS = [(12.0, ""), (40.0, "%%c40"), (50.0, "%%c50"), (70.0, ""), (200.0, "")]
# The step lines of the transcript.
STEPS = 10
# The parts list after the washer (number 2 of five) was dropped, from the bottom row up.
PARTS = ["轴", "轮毂", "键", "螺母"]
HEADER_TOP = 68.0  # the rows stand on the header drawn on the title block
ROW_LEFT = 235.0


class Checks:
    def __init__(self):
        self.failed = 0

    def expect(self, ok, what):
        print(("ok   " if ok else "FAIL ") + what)
        if not ok:
            self.failed += 1


def annotation_fields(e):
    """Kind, texts and points of a CZRVDimEntity as the DXF file holds them."""
    tags = e.xtags.get_subclass("ZRVDimEntity")[1:]
    texts = [t.value for t in tags if t.code == 1]
    points = [t.value for t in tags if t.code == 11]
    return texts[0], texts[1:], points


def row_number_and_name(texts):
    cells = next(t for t in texts if t.startswith("{[序号]"))
    number = int(re.match(r"\{\[序号\]\|(\d+)\|", cells).group(1))
    name = re.search(r"\{\[名称\]\|([^|]*)\|", cells).group(1)
    return number, name


def balloon_number(texts):
    detail = next(t for t in texts if re.match(r"\{\d+\|", t))
    return int(detail[1:detail.index("|")])


def check_dxf(path, checks):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    checks.expect(not auditor.has_errors, "demo.dxf: no audit errors %s" % [str(e.message) for e in auditor.errors])
    kinds = collections.Counter()
    host = collections.Counter()
    rows, balloons = {}, {}
    for e in doc.modelspace():
        host[e.dxftype()] += 1
        if e.dxftype() != "CZRVDimEntity":
            continue
        kind, texts, points = annotation_fields(e)
        kinds[kind.upper()] += 1
        if kind.upper() == "_ZRV_REG_TABLEROW":
            number, name = row_number_and_name(texts)
            rows[e.dxf.handle.upper()] = (number, name, points[0])
        elif kind.upper() == "_ZRV_REG_DOREV":
            balloons[e.dxf.handle.upper()] = balloon_number(texts)
    for kind, count in sorted(ANNOTATIONS.items()):
        checks.expect(kinds[kind] == count, "demo.dxf: %d annotation(s) %s (found %d)" % (count, kind, kinds[kind]))
    unexpected = sorted(set(kinds) - set(ANNOTATIONS))
    checks.expect(not unexpected, "demo.dxf: no other annotation kinds %s" % unexpected)
    for kind, count in sorted(HOST_KINDS.items()):
        checks.expect(host[kind] == count, "demo.dxf: %d %s (found %d)" % (count, kind, host[kind]))
    measured = sorted((round(e.get_measurement(), 6), e.dxf.text) for e in doc.modelspace().query("DIMENSION"))
    checks.expect(measured == DIMENSIONS, "demo.dxf: dimensions measure %s" % measured)
    stacked = sorted(rows.values(), key=lambda r: r[2][1])
    checks.expect([(n, name) for n, name, _ in stacked] == list(enumerate(PARTS, 1)),
                  "demo.dxf: rows from the bottom %s" % [(n, name) for n, name, _ in stacked])
    corners_ok = bool(stacked) and all(abs(p[0] - ROW_LEFT) < 1e-6 for _, _, p in stacked)
    corners_ok = corners_ok and abs(stacked[0][2][1] - HEADER_TOP) < 1e-6
    heights = [b[2][1] - a[2][1] for a, b in zip(stacked, stacked[1:])]
    corners_ok = corners_ok and all(h > 0 and abs(h - heights[0]) < 1e-6 for h in heights)
    checks.expect(corners_ok, "demo.dxf: rows stacked on the header at x %g from y %g, evenly (%s)" %
                  (ROW_LEFT, HEADER_TOP, [tuple(round(c, 3) for c in p[:2]) for _, _, p in stacked]))
    checks.expect(sorted(balloons.values()) == [1, 2, 3, 4],
                  "demo.dxf: balloons numbered %s" % sorted(balloons.values()))
    return rows, balloons


def listed_annotations(cadhost, install, drawing):
    """Handle -> (kind, links, number) of every annotation, from LIST in cadhost."""
    run = subprocess.run([cadhost, "--install", install, "--open", drawing, "--script",
                          os.path.join(HERE, "list_annotations.scr")],
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if run.returncode != 0:
        print(run.stdout + run.stderr)
        return None
    # Each annotation's own listing comes first, the host's lines with its handle after it.
    found = {}
    entry = {"kind": "", "links": [], "number": None}
    for line in run.stdout.splitlines():
        head = re.match(r"^\s+Handle = (\w+)\s*$", line)
        if head:
            found[head.group(1).upper()] = entry
            entry = {"kind": "", "links": [], "number": None}
            continue
        if line.startswith("EntityName="):
            entry["kind"] = line.split("=", 1)[1].strip().upper()
        link = re.match(r"^Handle\[\d+\] = (\w+)", line)
        if link:
            entry["links"].append(link.group(1).upper())
        number = re.search(r"Entity\(sDoRevDetail\)='\{(\d+)\|", line) or \
            re.search(r"Entity\(sColumnDetail\)='\{\[序号\]\|(\d+)\|", line)
        if number:
            entry["number"] = int(number.group(1))
    return found


def check_links(cadhost, out, rows, balloons, checks):
    listed = listed_annotations(cadhost, os.path.join(out, "demo-install"), os.path.join(out, "demo.dwg"))
    checks.expect(listed is not None, "demo.dwg: opened again and listed in cadhost")
    if listed is None:
        return
    row_of_number = {number: handle for handle, (number, _, _) in rows.items()}
    for handle, number in sorted(balloons.items(), key=lambda b: b[1]):
        entry = listed.get(handle, {})
        row = row_of_number.get(number)
        checks.expect(entry.get("kind") == "_ZRV_REG_DOREV" and entry.get("number") == number and
                      entry.get("links") == [row],
                      "demo.dwg: balloon %d (%s) linked with its row %s: %s" % (number, handle, row, entry))
        back = listed.get(row, {}) if row else {}
        checks.expect(back.get("kind") == "_ZRV_REG_TABLEROW" and back.get("number") == number and
                      back.get("links") == [handle],
                      "demo.dwg: row %d (%s) linked back with balloon %s: %s" % (number, row, handle, back))


def inflated_pdf_text(data):
    """The file's bytes followed by every deflated stream's inflated bytes."""
    parts = [data]
    for match in re.finditer(rb"stream\r?\n", data):
        start = match.end()
        end = data.find(b"endstream", start)
        if end < 0:
            continue
        try:
            parts.append(zlib.decompressobj().decompress(data[start:end]))
        except zlib.error:
            pass
    return b"\n".join(parts)


def check_transcript(path, checks):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    steps = re.findall(r"^\[(\d+)\] ", text, re.M)
    checks.expect(steps == [str(n) for n in range(1, STEPS + 1)], "transcript: steps %s" % steps)
    for sign in ("*Cancel*", "unused input", "Unknown command"):
        checks.expect(sign not in text, "transcript: no %s" % sign)


def check_pdf(path, checks):
    with open(path, "rb") as f:
        text = inflated_pdf_text(f.read())
    pages = re.findall(rb"/Type\s*/Page(?![s\w])", text)
    checks.expect(len(pages) == 1, "demo.pdf: one page (found %d)" % len(pages))
    boxes = re.findall(rb"/MediaBox\s*\[\s*([-\d. ]+)\]", text)
    sizes = [[float(v) for v in box.split()] for box in boxes]
    a3 = [0, 0, 420 / 25.4 * 72, 297 / 25.4 * 72]
    checks.expect(len(sizes) == 1 and all(abs(a - b) < 0.01 for a, b in zip(sizes[0], a3)),
                  "demo.pdf: page is A3 landscape, 420 x 297 mm (MediaBox %s)" % sizes)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--cadhost", required=True)
    parser.add_argument("--picture")
    parser.add_argument("out")
    args = parser.parse_args()
    checks = Checks()
    if args.picture:
        with open(os.path.join(args.out, "demo.png"), "rb") as made, open(args.picture, "rb") as kept:
            checks.expect(made.read() == kept.read(),
                          "%s is the picture the demo makes now (else run ./scripts/run-demo.sh)" % args.picture)
        return 1 if checks.failed else 0
    check_transcript(os.path.join(args.out, "demo-transcript.txt"), checks)
    rows, balloons = check_dxf(os.path.join(args.out, "demo.dxf"), checks)
    check_links(args.cadhost, args.out, rows, balloons, checks)
    check_pdf(os.path.join(args.out, "demo.pdf"), checks)
    return 1 if checks.failed else 0


if __name__ == "__main__":
    sys.exit(main())
