#!/usr/bin/python3
"""Checks what the demo wrote (demo/make_demo.sh) as an outside reader sees it:
  - the transcript has every step's line and no cancelled command or unused answer;
  - demo.dxf reads in python3-ezdxf without audit errors and holds the drawing's kinds:
    the host's dimensions (with their measurements) and hatches, and every kind of
    annotation the demo makes;
  - the border: the drafting-command module's A3 border insert, its title block's data as
    the record editor filled it, each value drawn as a marked text inside the title block,
    the drawing code also in the mark column, turned;
  - the gear: one block of the spur-gear generator carrying its data "pkvgear" (module 2,
    30 teeth, grade 7, face width 20), on the shaft's axis;
  - the gear's parameter table: its rows (names, symbols, values, the accuracy grades)
    in the box where it was placed, its frame lines there, and nothing else of the drawing
    inside that box;
  - nothing off the sheet: every entity but the border, the annotations (whose points the
    script sets) and the modules' data carriers on hidden layers inside the border's inner
    frame;
  - the parts list: the parts-list module's header insert on the title block with its
    column captions, five rows stacked on it, numbered 1 to 5
    from the bottom with the parts left after the washer was dropped, and five balloons
    showing the same numbers;
  - the links, read through the drawing file opened again in cadhost (LIST of every
    annotation): each balloon is linked with exactly the row of its number and that row
    with the balloon, by the same handles as in the DXF file;
  - demo.pdf is one page, A3 landscape (420 x 297 mm), and its texts (read through the
    fonts' Unicode maps) hold the title block's and the gear table's;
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
    from ezdxf import bbox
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
    "_ZRV_REG_DOREV": 5,
    "_ZRV_REG_TABLEROW": 5,
}
HOST_KINDS = {"DIMENSION": 5, "HATCH": 3}
# The dimensions' measurements and texts: lengths, diameters across the shaft, the keyway.
DIMENSIONS = [(12.0, ""), (40.0, "%%c40"), (50.0, "%%c50"), (70.0, ""), (200.0, "")]
# The step lines of the transcript.
STEPS = 12
# The parts list after the washer (number 2 of six) was dropped, from the bottom row up.
PARTS = ["轴", "挡盘", "齿轮", "键", "螺母"]
# The sheet: the border's inner frame, its title block and mark column; the title block's
# fields as the record editor left them (typed, or taken from the border).
INNER_FRAME = (25.0, 5.0, 415.0, 292.0)
TITLE_BLOCK = (235.0, 5.0, 415.0, 61.0)
MARK_COLUMN = (25.0, 278.0, 95.0, 292.0)
TITLE = {"设计": "张工", "设计日期": "2026.12", "审核": "李工", "材料": "45", "单位名称": "GB 制图演示",
         "图样名称": "齿轮轴", "图样代号": "GB-DEMO-01", "比例": "1:1", "图幅": "A3", "共张": "1", "第张": "1"}
# The gear's data on its block: module, teeth, ha*, c*, helix angle, grade, tolerance
# group, face width, tip chamfer, shift.
GEAR_DATA = ["2", "30", "1", "0.25", "0", "7", "0", "20", "1", "0"]
SHAFT_AXIS_Y = 80.0
# The gear table placed by its upper right corner (410,190): its box, and its rows from the
# top, each row's texts from left to right (the deviations' symbols are multiline texts).
GEAR_TABLE_BOX = (300.0, 113.0, 410.0, 190.0)
GEAR_TABLE = [["模数", "m", "2"], ["齿数", "Z", "30"], ["压力角", "α", "20°"], ["齿顶高系数", "ha*", "1"],
              ["变位系数", "x", "0"], ["精度等级", "GB/T10095.1-2008", "7"], ["GB/T10095.2-2008", "7"],
              ["单个齿距偏差", "±0.011"], ["齿距累积总偏差", "0.037"], ["齿廓总偏差", "0.012"], ["螺旋线总偏差", "0.015"]]
# Texts the PDF must show (its texts run together, in drawing order).
PDF_TEXTS = ["齿轮轴", "GB-DEMO-01", "张工", "模数", "精度等级", "GB/T10095.1-2008", "GB/T10095.2-2008", "±0.011", "挡盘", "总重"]
# The parts list's header: the parts-list module's insert of its header drawing, tagged
# with the balloons' class as a first segment's header, on the title block; its column
# captions are the insert's attributes. The rows stand on it.
HEADER_BOX = (235.0, 61.0, 415.0, 71.0)
HEADER_CAPTIONS = ["序号", "代号", "名称", "数量", "材料", "单重", "总重", "备注"]
HEADER_CLASS = "轴组件"
HEADER_TOP = HEADER_BOX[3]
ROW_LEFT = HEADER_BOX[0]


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


def inside(point, box, margin=0.0):
    return box[0] - margin <= point[0] <= box[2] + margin and box[1] - margin <= point[1] <= box[3] + margin


def check_border(msp, checks):
    borders = [e for e in msp.query("INSERT") if e.has_xdata("QDN_TK_DATA")]
    checks.expect(len(borders) == 1 and tuple(borders[0].dxf.insert) == (0, 0, 0),
                  "demo.dxf: one border insert with its sheet record at the origin (%d)" % len(borders))
    if not borders:
        return
    sheet = [t.value for t in borders[0].get_xdata("QDN_TK_DATA")]
    checks.expect(sheet[1:4] == ["A3", 420.0, 297.0], "demo.dxf: the border is A3, 420 x 297 %s" % sheet[1:4])
    fields = {}
    if borders[0].has_xdata("qdn_title_table_data"):
        for tag in borders[0].get_xdata("qdn_title_table_data"):
            if tag.code == 1000 and " " in tag.value:
                name, value = tag.value.split(" ", 1)
                fields[name] = value.strip()
    filled = {name: fields.get(name) for name in TITLE}
    checks.expect(filled == TITLE, "demo.dxf: the title block's data %s" % filled)
    marked = [(t.dxf.text, (t.dxf.insert.x, t.dxf.insert.y), t.dxf.rotation)
              for t in msp.query("TEXT") if t.has_xdata("qdn_tk_table_data")]
    in_title = {text for text, at, _ in marked if inside(at, TITLE_BLOCK)}
    missing = sorted(set(TITLE.values()) - in_title)
    checks.expect(not missing, "demo.dxf: every title value drawn inside the title block (missing %s)" % missing)
    mark = [(text, rotation) for text, at, rotation in marked if inside(at, MARK_COLUMN)]
    checks.expect(mark == [("GB-DEMO-01", 180.0)], "demo.dxf: the mark column shows the drawing code turned %s" % mark)


def check_gear(msp, checks):
    gears = [e for e in msp.query("INSERT") if e.has_xdata("pkvgear")]
    checks.expect(len(gears) == 1, "demo.dxf: one gear block with its data (%d)" % len(gears))
    if not gears:
        return
    data = [t.value for t in gears[0].get_xdata("pkvgear") if t.code == 1000]
    checks.expect(gears[0].dxf.name.startswith("*") and data == GEAR_DATA,
                  "demo.dxf: the gear is an anonymous block carrying %s" % data)
    low, high = bbox.extents(gears[0].virtual_entities()).extmin, bbox.extents(gears[0].virtual_entities()).extmax
    checks.expect(abs((low.y + high.y) / 2 - SHAFT_AXIS_Y) < 1e-6 and abs(high.y - low.y - 64) < 1e-6,
                  "demo.dxf: the gear (tip diameter 64) sits on the shaft's axis y %g: %.3f..%.3f" %
                  (SHAFT_AXIS_Y, low.y, high.y))


def entity_box(e):
    box = bbox.extents([e])
    return None if not box.has_data else (box.extmin.x, box.extmin.y, box.extmax.x, box.extmax.y)


def check_gear_table(msp, checks):
    texts = [t for t in msp.query("TEXT") if inside((t.dxf.insert.x, t.dxf.insert.y), GEAR_TABLE_BOX)]
    rows = collections.defaultdict(list)
    for t in texts:
        rows[round(t.dxf.insert.y, 1)].append((t.dxf.insert.x, t.dxf.text))
    found = [[text for _, text in sorted(rows[y])] for y in sorted(rows, reverse=True)]
    checks.expect(found == GEAR_TABLE, "demo.dxf: the gear table's rows %s" % found)
    x1, y1, x2, y2 = GEAR_TABLE_BOX
    frame = {((x1, y), (x2, y)) for y in (y1, y2)} | {((x, y1), (x, y2)) for x in (x1, x2)}
    lines = {tuple(sorted(((round(l.dxf.start.x, 3), round(l.dxf.start.y, 3)),
                           (round(l.dxf.end.x, 3), round(l.dxf.end.y, 3))))) for l in msp.query("LINE")}
    checks.expect(frame <= lines, "demo.dxf: the gear table's frame at %s" % (GEAR_TABLE_BOX,))
    table = set(id(t) for t in texts) | set(id(m) for m in msp.query("MTEXT")
                                           if inside((m.dxf.insert.x, m.dxf.insert.y), GEAR_TABLE_BOX))
    intruders = []
    for e in msp:
        if id(e) in table or e.dxftype() == "CZRVDimEntity" or e.has_xdata("QDN_TK_DATA"):
            continue
        box = entity_box(e)
        if box and inside(box[:2], GEAR_TABLE_BOX, 1e-3) and inside(box[2:], GEAR_TABLE_BOX, 1e-3):
            continue  # the table's own lines
        if box and box[0] < x2 and box[2] > x1 and box[1] < y2 and box[3] > y1:
            intruders.append("%s %s" % (e.dxftype(), e.dxf.handle))
    checks.expect(not intruders, "demo.dxf: nothing else inside the gear table's box %s" % intruders)


def check_header(msp, checks):
    headers = [e for e in msp.query("INSERT") if e.has_xdata("_ZRV_TABLE_LAYOUT_TITLE")]
    checks.expect(len(headers) == 1, "demo.dxf: one parts-list header insert (found %d)" % len(headers))
    if len(headers) != 1:
        return
    header = headers[0]
    tag = [t.value for t in header.get_xdata("_ZRV_TABLE_LAYOUT_TITLE")]
    checks.expect(tag == [HEADER_CLASS, 0], "demo.dxf: the header is the first segment's of class %s (%s)" %
                  (HEADER_CLASS, tag))
    box = bbox.extents([header])
    found = (box.extmin.x, box.extmin.y, box.extmax.x, box.extmax.y)
    checks.expect(all(abs(a - b) < 1e-6 for a, b in zip(found, HEADER_BOX)),
                  "demo.dxf: the header fills %s on the title block (%s)" % (HEADER_BOX, found))
    captions = [a.dxf.text for a in sorted(header.attribs, key=lambda a: a.dxf.insert.x)]
    checks.expect(captions == HEADER_CAPTIONS, "demo.dxf: the header's captions %s" % captions)


def check_on_sheet(doc, checks):
    hidden = {l.dxf.name for l in doc.layers if l.is_off() or l.is_frozen()}  # the modules' data carriers
    outside = []
    for e in doc.modelspace():
        if e.has_xdata("QDN_TK_DATA") or e.dxftype() == "CZRVDimEntity" or e.dxf.layer in hidden:
            continue
        box = entity_box(e)  # none for the annotations, whose points the script fixes
        if box and not (inside(box[:2], INNER_FRAME, 1e-3) and inside(box[2:], INNER_FRAME, 1e-3)):
            outside.append("%s %s %s" % (e.dxftype(), e.dxf.handle, tuple(round(v, 1) for v in box)))
    checks.expect(not outside, "demo.dxf: everything inside the border's frame %s" % outside)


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
    checks.expect(sorted(balloons.values()) == [1, 2, 3, 4, 5],
                  "demo.dxf: balloons numbered %s" % sorted(balloons.values()))
    check_border(doc.modelspace(), checks)
    check_gear(doc.modelspace(), checks)
    check_gear_table(doc.modelspace(), checks)
    check_header(doc.modelspace(), checks)
    check_on_sheet(doc, checks)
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


def pdf_objects(data):
    """Object number -> (its dictionary, its inflated stream or None), the objects of
    object streams included."""
    objects = {}
    for match in re.finditer(rb"(\d+) 0 obj(.*?)endobj", data, re.S):
        body, stream = match.group(2), None
        begin = re.search(rb"stream\r?\n", body)
        if begin:
            raw = body[begin.end():body.rfind(b"endstream")]
            try:
                stream = zlib.decompressobj().decompress(raw)
            except zlib.error:
                stream = raw
            body = body[:begin.start()]
        objects[int(match.group(1))] = (body, stream)
    for body, stream in list(objects.values()):
        if b"/ObjStm" not in body or stream is None:
            continue
        count = int(re.search(rb"/N (\d+)", body).group(1))
        first = int(re.search(rb"/First (\d+)", body).group(1))
        offsets = [int(v) for v in stream[:first].split()]
        for i in range(count):
            end = offsets[2 * i + 3] if i + 1 < count else len(stream) - first
            objects.setdefault(offsets[2 * i], (stream[first + offsets[2 * i + 1]:first + end], None))
    return objects


def unicode_map(cmap):
    """Character code -> text of a font's ToUnicode map."""
    codes = {}
    for block in re.findall(rb"beginbfchar(.*?)endbfchar", cmap, re.S):
        for code, text in re.findall(rb"<([0-9a-fA-F]+)>\s*<([0-9a-fA-F]+)>", block):
            codes[int(code, 16)] = bytes.fromhex(text.decode()).decode("utf-16-be")
    for block in re.findall(rb"beginbfrange(.*?)endbfrange", cmap, re.S):
        for low, high, text in re.findall(rb"<([0-9a-fA-F]+)>\s*<([0-9a-fA-F]+)>\s*<([0-9a-fA-F]+)>", block):
            for code in range(int(low, 16), int(high, 16) + 1):
                codes[code] = chr(int(text, 16) + code - int(low, 16))
    return codes


def pdf_texts(data):
    """The texts the page shows in fonts (two-byte codes through each font's Unicode map),
    run together in drawing order; texts drawn as strokes are not among them."""
    objects = pdf_objects(data)
    maps = {}
    for number, (body, _) in objects.items():
        ref = re.search(rb"/ToUnicode (\d+) 0 R", body)
        if ref and objects.get(int(ref.group(1)), (b"", None))[1]:
            maps[number] = unicode_map(objects[int(ref.group(1))][1])
    fonts = {}
    for body, _ in objects.values():
        for block in re.findall(rb"/Font\s*<<(.*?)>>", body, re.S):
            for name, number in re.findall(rb"/([\w.+-]+) (\d+) 0 R", block):
                fonts[name] = maps.get(int(number), {})
    text = []
    for _, stream in objects.values():
        if stream is None or b"Tf" not in stream:
            continue
        codes = {}
        for op in re.finditer(rb"/([\w.+-]+) [\d.]+ Tf|\[([^\[\]]*)\]\s*TJ|<([0-9a-fA-F]*)>\s*Tj", stream):
            if op.group(1):
                codes = fonts.get(op.group(1), {})
                continue
            strings = re.findall(rb"<([0-9a-fA-F]*)>", op.group(2)) if op.group(2) is not None else [op.group(3)]
            for h in strings:
                text += [codes.get(int(h[i:i + 4], 16), "?") for i in range(0, len(h), 4)]
    return "".join(text)


def check_transcript(path, checks):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    steps = re.findall(r"^\[(\d+)\] ", text, re.M)
    checks.expect(steps == [str(n) for n in range(1, STEPS + 1)], "transcript: steps %s" % steps)
    for sign in ("*Cancel*", "unused input", "Unknown command"):
        checks.expect(sign not in text, "transcript: no %s" % sign)


def check_pdf(path, checks):
    with open(path, "rb") as f:
        data = f.read()
    text = inflated_pdf_text(data)
    pages = re.findall(rb"/Type\s*/Page(?![s\w])", text)
    checks.expect(len(pages) == 1, "demo.pdf: one page (found %d)" % len(pages))
    boxes = re.findall(rb"/MediaBox\s*\[\s*([-\d. ]+)\]", text)
    sizes = [[float(v) for v in box.split()] for box in boxes]
    a3 = [0, 0, 420 / 25.4 * 72, 297 / 25.4 * 72]
    checks.expect(len(sizes) == 1 and all(abs(a - b) < 0.01 for a, b in zip(sizes[0], a3)),
                  "demo.pdf: page is A3 landscape, 420 x 297 mm (MediaBox %s)" % sizes)
    shown = pdf_texts(data)
    missing = [t for t in PDF_TEXTS if t not in shown]
    checks.expect(not missing, "demo.pdf: shows the title block's, the gear table's and the parts list's texts "
                  "(missing %s)" % missing)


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
