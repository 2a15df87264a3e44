#!/usr/bin/python3
"""Checks what the demo wrote (demo/make_demo.sh) as an outside reader sees it:
  - the transcript has every step's line and no cancelled command, unanswered prompt or
    unused answer;
  - each sheet's DXF file reads in python3-ezdxf without audit errors and holds the kinds
    the sheet is made of: the host's dimensions (with their measurements and texts) and
    hatches, and each kind of annotation the sheet makes;
  - the border of each sheet: the drafting-command module's A3 border insert, its title
    block's data as the record editor filled it (sheet 1 and 2 of 2, the assembly's code
    the one the gear's belongs to), each value drawn as a marked text inside the title
    block, the drawing code also in the mark column, turned;
  - sheet 1: one block of the spur-gear generator carrying its data "pkvgear" (module 2,
    30 teeth, grade 7, face width 20), its axis where the script put it; the gear's
    parameter table at the frame's upper right corner with the rows a gear drawing carries
    (names, symbols, values) in order, its frame, and nothing else of the drawing in its
    box;
  - sheet 2: the parts-list module's header insert on the title block with its column
    captions, one row per part stacked on it (names with the standard parts' sizes, codes,
    quantities, materials), and one balloon per row; the balloons' heads on one line and
    their numbers in order round the view; each balloon linked with exactly the row of its
    number and that row with the balloon, read through the drawing file opened again in
    cadhost (LIST of every annotation), by the same handles as in the DXF file;
  - every entity inside its sheet: all but the border, the annotations' own points and the
    modules' data carriers on hidden layers inside the border's inner frame, and every
    annotation's drawing too;
  - no text over another text or over a line: each text's box (the host's text model:
    wide characters as wide as high, others 0.7 of it, reaching below the baseline for
    descenders) shrunk a little, against the lines, polylines, arcs and circles and other
    texts of the sheet, all blocks, dimensions and annotations drawn out; the pieces of one
    annotation or block are the form it draws and are not checked against each other, but a
    dimension's figure is checked against its own lines;
  - no two parallel lines closer than 0.7 mm where they run side by side (faces that do
    not touch print as two lines);
  - sheet 2: the fit dimension of the gear on its seat, Ø20H7/k6;
  - sheet 2: each part hatched in one direction and spacing in every section it is cut in
    (the shaft in A—A, B—B and its two local sections, the gear in the main view and B—B),
    and parts that touch in a section hatched apart;
  - a figure set beside its dimension line (DIMJUST 2) stands at the line's end, a
    stacked one as a plain one (the host's text model);
  - where chain-line axes cross on a circle's or an arc's centre, each direction has an
    axis whose long dash holds the centre, clear of the dash's ends (the linetypes'
    patterns times LTSCALE and the lines' own scales, blocks drawn out);
  - demo.pdf has two pages, A3 landscape (420 x 297 mm); each sheet's page draws only in
    black, its thin and thick lines 0.25 and 0.5 mm wide, its chain lines with their dots
    in the dash arrays, the gear's hatch and its root and pitch circles half as wide as its
    outline (sheet 1) and its hatch as wide as the disc's (sheet 2), read from the strokes
    as printed, and its texts (read through the fonts' Unicode maps) hold the title
    block's, the gear table's and the parts list's;
  - with --picture FILE --sheet NAME: NAME.png is that file byte for byte (the README's
    pictures are the ones the demo makes now).

  check_demo.py --cadhost BIN OUT_DIR [--picture FILE --sheet gear|assembly]

Exit status: 0 all checks passed, 1 a check failed, 77 python3-ezdxf is not installed.
"""
import argparse
import collections
import math
import os
import re
import subprocess
import sys
import zlib

try:
    import ezdxf
    from ezdxf import bbox, path
except ImportError:
    print("python3-ezdxf is not installed")
    sys.exit(77)

HERE = os.path.dirname(os.path.abspath(__file__))

STEPS = 14
# The border's inner frame, its title block and mark column (the same on both sheets).
INNER_FRAME = (25.0, 5.0, 415.0, 292.0)
TITLE_BLOCK = (235.0, 5.0, 415.0, 61.0)
MARK_COLUMN = (25.0, 278.0, 95.0, 292.0)
COMMON_TITLE = {"设计": "张工", "设计日期": "2026.12", "审核": "李工", "单位名称": "GB 制图演示",
                "比例": "1:1", "图幅": "A3", "共张": "2"}
SHEETS = {
    "gear": {
        "title": dict(COMMON_TITLE, **{"材料": "45", "图样名称": "齿轮", "图样代号": "GBD-01-03", "第张": "1"}),
        "annotations": {"_ZRV_REG_CUCAODO": 4, "_ZRV_REG_JIZHUN": 1, "_ZRV_REG_XINGWEIGONGCHA": 2},
        "host": {"DIMENSION": 6},
        # measurement, text: keyway width, face width, bore, keyway depth, pitch and tip
        "dimensions": [(6.0, "6JS9"), (20.0, ""), (20.0, "%%c20H7"), (22.8, "22.8\\S+0.1^0;"), (60.0, "%%c60"),
                       (64.0, "%%c64h11")],
        "pdf": ["齿轮", "GBD-01-03", "张工", "模数", "精度等级", "配对齿轮", "GBD-02-05", "公法线长度", "跨测齿数",
                "21.505", "±0.011", "90±0.027", "技术要求", "GB/T1804-m"],
    },
    "assembly": {
        "title": dict(COMMON_TITLE, **{"图样名称": "轴组件", "图样代号": "GBD-01-00", "第张": "2"}),
        "annotations": {"_ZRV_REG_HANJIE": 1, "_ZRV_REG_DOREV": 6, "_ZRV_REG_TABLEROW": 6},
        "host": {"DIMENSION": 5, "HATCH": 11},
        # measurement, text: the key's fit in the hub, the gear's fit on its seat, the shaft,
        # the largest diameter, the length
        "dimensions": [(6.0, "6\\SJS9/h8;"), (20.0, "%%c20\\SH7/k6;"), (25.0, "%%c25"), (64.0, "%%c64"), (158.0, "")],
        "pdf": ["轴组件", "GBD-01-00", "螺母 M16", "GB/T 6170", "键 6×6×14", "GB/T 93", "GB/T 1096", "A—A", "B—B", "总重", "技术要求"],
    },
}
# The gear's data on its block: module, teeth, ha*, c*, helix angle, grade, tolerance
# group, face width, tip chamfer, shift; its left end on the axis.
GEAR_DATA = ["2", "30", "1", "0.25", "0", "7", "0", "20", "1", "0"]
GEAR_AXIS = (130.0, 185.0)
# The gear table at the frame's upper right corner: its box and its rows from the top,
# each row's texts from left to right, a two-line name's from the top (symbols with
# subscripts are multiline texts, given as shown; the mating gear's name stands in the
# lower of its two rows).
GEAR_TABLE_BOX = (305.0, 166.0, 415.0, 292.0)
GEAR_TABLE_ROW = 7.0
GEAR_TABLE = [["模数", "m", "2"], ["齿数", "Z", "30"], ["压力角", "α", "20°"], ["齿顶高系数", "ha*", "1"],
              ["变位系数", "x", "0"], ["齿高", "h", "4.5"], ["齿轮副中心距", "及其极限偏差", "a±fa", "90±0.027"],
              ["精度等级", "GB/T10095.1-2008", "7"], ["GB/T10095.2-2008", "7"],
              ["配偶图号", "GBD-02-05"], ["配对齿轮", "齿数", "60"], ["跨测齿数", "K", "4"],
              ["公法线长度", "Wk", "21.505-0.048/-0.158"], ["单个齿距偏差", "fpt", "±0.011"],
              ["齿距累积总偏差", "Fp", "0.037"], ["齿廓总偏差", "Fα", "0.012"], ["螺旋线总偏差", "Fβ", "0.015"],
              ["径向跳动公差", "Fr", "0.029"]]
# The parts list from the bottom row up: number, code, name, quantity, material.
PARTS = [(1, "GBD-01-01", "轴", "1", "45"), (2, "GBD-01-02", "挡盘", "1", "Q235"), (3, "GBD-01-03", "齿轮", "1", "45"),
         (4, "GB/T 1096", "键 6×6×14", "1", "45"), (5, "GB/T 93", "垫圈 16", "1", "65Mn"),
         (6, "GB/T 6170", "螺母 M16", "1", "35")]
# Sheet 2's parts by a point inside each section of them: the shaft in A—A, B—B and its
# two local sections of the main view, the gear's section in the main view and its hub
# in B—B, the key in B—B, the disc in the main view; and the parts that touch in a
# section.
SECTION_POINTS = {
    "轴": [("A—A", (310.0, 185.0)), ("B—B", (265.0, 185.0)), ("keyway of Ø25", (90.0, 197.0)),
          ("under the key", (185.0, 195.5))],
    "齿轮": [("main view", (186.0, 210.0)), ("main view", (186.0, 170.0)), ("B—B", (265.0, 178.0))],
    "键": [("B—B", (265.0, 199.0))],
    "挡盘": [("main view", (173.0, 210.0)), ("main view", (173.0, 170.0))],
}
TOUCHING_PARTS = [("轴", "键"), ("轴", "齿轮"), ("键", "齿轮"), ("齿轮", "挡盘")]
HEADER_BOX = (235.0, 61.0, 415.0, 71.0)
HEADER_CAPTIONS = ["序号", "代号", "名称", "数量", "材料", "单重", "总重", "备注"]
HEADER_CLASS = "轴组件"
# A text's box is shrunk by this part of its height on every side before it is checked;
# below the baseline it reaches down by TEXT_DESCENT of its height first, as the printed
# figures' descenders do (the stroke of "Ø").
TEXT_MARGIN = 0.12
TEXT_DESCENT = 0.2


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
    return texts[0].upper(), texts[1:], points


def row_cells(texts):
    cells = next(t for t in texts if t.startswith("{[序号]"))
    return dict(re.findall(r"\[([^\]]+)\]\|([^|]*)\|", cells))


def balloon_number(texts):
    detail = next(t for t in texts if re.match(r"\{\d+\|", t))
    return int(detail[1:detail.index("|")])


def inside(point, box, margin=0.0):
    return box[0] - margin <= point[0] <= box[2] + margin and box[1] - margin <= point[1] <= box[3] + margin


def entity_box(e):
    box = bbox.extents([e])
    return None if not box.has_data else (box.extmin.x, box.extmin.y, box.extmax.x, box.extmax.y)


def check_border(name, msp, checks):
    title = SHEETS[name]["title"]
    borders = [e for e in msp.query("INSERT") if e.has_xdata("QDN_TK_DATA")]
    checks.expect(len(borders) == 1 and tuple(borders[0].dxf.insert) == (0, 0, 0),
                  "%s: one border insert with its sheet record at the origin (%d)" % (name, len(borders)))
    if not borders:
        return
    sheet = [t.value for t in borders[0].get_xdata("QDN_TK_DATA")]
    checks.expect(sheet[1:4] == ["A3", 420.0, 297.0], "%s: the border is A3, 420 x 297 %s" % (name, sheet[1:4]))
    fields = {}
    if borders[0].has_xdata("qdn_title_table_data"):
        for tag in borders[0].get_xdata("qdn_title_table_data"):
            if tag.code == 1000 and " " in tag.value:
                field, value = tag.value.split(" ", 1)
                fields[field] = value.strip()
    filled = {field: fields.get(field) for field in title}
    checks.expect(filled == title, "%s: the title block's data %s" % (name, filled))
    marked = [(t.dxf.text, (t.dxf.insert.x, t.dxf.insert.y), t.dxf.rotation)
              for t in msp.query("TEXT") if t.has_xdata("qdn_tk_table_data")]
    in_title = {text for text, at, _ in marked if inside(at, TITLE_BLOCK)}
    missing = sorted(set(title.values()) - in_title)
    checks.expect(not missing, "%s: every title value drawn inside the title block (missing %s)" % (name, missing))
    mark = [(text, rotation) for text, at, rotation in marked if inside(at, MARK_COLUMN)]
    checks.expect(mark == [(title["图样代号"], 180.0)], "%s: the mark column shows the drawing code turned %s" % (name, mark))


def check_kinds(name, doc, checks):
    sheet = SHEETS[name]
    auditor = doc.audit()
    checks.expect(not auditor.has_errors, "%s: no audit errors %s" % (name, [str(e.message) for e in auditor.errors]))
    kinds, host = collections.Counter(), collections.Counter()
    for e in doc.modelspace():
        host[e.dxftype()] += 1
        if e.dxftype() == "CZRVDimEntity":
            kinds[annotation_fields(e)[0]] += 1
    checks.expect(dict(kinds) == sheet["annotations"], "%s: annotations %s" % (name, dict(kinds)))
    for kind, count in sorted(sheet["host"].items()):
        checks.expect(host[kind] == count, "%s: %d %s (found %d)" % (name, count, kind, host[kind]))
    measured = sorted((round(e.get_measurement(), 6), e.dxf.text) for e in doc.modelspace().query("DIMENSION"))
    checks.expect(measured == sheet["dimensions"], "%s: dimensions measure %s" % (name, measured))


def check_gear(msp, checks):
    gears = [e for e in msp.query("INSERT") if e.has_xdata("pkvgear")]
    checks.expect(len(gears) == 1, "gear: one gear block with its data (%d)" % len(gears))
    if not gears:
        return
    data = [t.value for t in gears[0].get_xdata("pkvgear") if t.code == 1000]
    checks.expect(gears[0].dxf.name.startswith("*") and data == GEAR_DATA,
                  "gear: the gear is an anonymous block carrying %s" % data)
    section = [v for v in gears[0].virtual_entities() if v.dxftype() == "LWPOLYLINE"]
    box = entity_box(section[0]) if section else None
    checks.expect(box is not None and abs(box[0] - GEAR_AXIS[0]) < 1e-6 and abs((box[1] + box[3]) / 2 - GEAR_AXIS[1]) < 1e-6,
                  "gear: its section starts at %s on the axis (%s)" % (GEAR_AXIS, box))


def mtext_shown(text):
    """A multiline text as shown, stacks as "a/b" ("a" alone for a superscript only)."""
    text = re.sub(r"\\S([^;^/#]*)[\^/#]([^;]*);", lambda m: m.group(1) + ("/" + m.group(2) if m.group(1) else m.group(2)), text)
    text = re.sub(r"\\[AHWCcFfQTp][^;]*;", "", text)
    return text.replace("{", "").replace("}", "")


def check_gear_table(msp, checks):
    texts = [(t.dxf.insert, t.dxf.text) for t in msp.query("TEXT")] + \
            [(m.dxf.insert, mtext_shown(m.text)) for m in msp.query("MTEXT")]
    rows = collections.defaultdict(list)
    for at, text in texts:
        if inside((at.x, at.y), GEAR_TABLE_BOX):
            rows[int((GEAR_TABLE_BOX[3] - at.y) // GEAR_TABLE_ROW)].append((at.x, -at.y, text))
    found = [[text for _, _, text in sorted(rows[y])] for y in sorted(rows)]
    checks.expect(found == GEAR_TABLE, "gear: the gear table's rows %s" % found)
    x1, y1, x2, y2 = GEAR_TABLE_BOX
    frame = {((x1, y), (x2, y)) for y in (y1, y2)} | {((x, y1), (x, y2)) for x in (x1, x2)}
    lines = {tuple(sorted(((round(l.dxf.start.x, 3), round(l.dxf.start.y, 3)),
                           (round(l.dxf.end.x, 3), round(l.dxf.end.y, 3))))) for l in msp.query("LINE")}
    checks.expect(frame <= lines, "gear: the gear table's frame at %s" % (GEAR_TABLE_BOX,))
    intruders = []
    for e in msp:
        if e.dxftype() in ("TEXT", "MTEXT", "LINE") or e.has_xdata("QDN_TK_DATA"):
            box = entity_box(e) if e.dxftype() == "LINE" else None
            if not box or (inside(box[:2], GEAR_TABLE_BOX, 1e-3) and inside(box[2:], GEAR_TABLE_BOX, 1e-3)):
                continue  # the table's own lines and texts, the border
        for box in [entity_box(v) for v in drawn(e)]:
            if box and box[0] < x2 - 1e-3 and box[2] > x1 + 1e-3 and box[1] < y2 - 1e-3 and box[3] > y1 + 1e-3:
                intruders.append("%s %s" % (e.dxftype(), e.dxf.handle))
                break
    checks.expect(not intruders, "gear: nothing else inside the gear table's box %s" % intruders)


def check_parts_list(msp, checks):
    headers = [e for e in msp.query("INSERT") if e.has_xdata("_ZRV_TABLE_LAYOUT_TITLE")]
    checks.expect(len(headers) == 1, "assembly: one parts-list header insert (found %d)" % len(headers))
    if len(headers) == 1:
        header = headers[0]
        tag = [t.value for t in header.get_xdata("_ZRV_TABLE_LAYOUT_TITLE")]
        checks.expect(tag == [HEADER_CLASS, 0], "assembly: the header is the first segment's of class %s (%s)" %
                      (HEADER_CLASS, tag))
        box = entity_box(header)
        checks.expect(all(abs(a - b) < 1e-6 for a, b in zip(box, HEADER_BOX)),
                      "assembly: the header fills %s on the title block (%s)" % (HEADER_BOX, box))
        captions = [a.dxf.text for a in sorted(header.attribs, key=lambda a: a.dxf.insert.x)]
        checks.expect(captions == HEADER_CAPTIONS, "assembly: the header's captions %s" % captions)
    rows, balloons = {}, {}
    for e in (e for e in msp if e.dxftype() == "CZRVDimEntity"):
        kind, texts, points = annotation_fields(e)
        if kind == "_ZRV_REG_TABLEROW":
            cells = row_cells(texts)
            rows[e.dxf.handle.upper()] = (int(cells["序号"]), cells, points[0])
        elif kind == "_ZRV_REG_DOREV":
            balloons[e.dxf.handle.upper()] = (balloon_number(texts), points[0], points[1])
    stacked = sorted(rows.values(), key=lambda r: r[2][1])
    listed = [(n, c.get("代号"), c.get("名称"), c.get("数量"), c.get("材料")) for n, c, _ in stacked]
    checks.expect(listed == PARTS, "assembly: rows from the bottom %s" % listed)
    heights = [b[2][1] - a[2][1] for a, b in zip(stacked, stacked[1:])]
    ok = bool(stacked) and all(abs(p[0] - HEADER_BOX[0]) < 1e-6 for _, _, p in stacked)
    ok = ok and abs(stacked[0][2][1] - HEADER_BOX[3]) < 1e-6 and all(h > 0 and abs(h - heights[0]) < 1e-6 for h in heights)
    checks.expect(ok, "assembly: rows stacked evenly on the header from %s" % ([tuple(round(c, 3) for c in p[:2]) for _, _, p in stacked],))
    check_balloon_order(list(balloons.values()), checks)
    return rows, {handle: number for handle, (number, _, _) in balloons.items()}


def check_balloon_order(balloons, checks):
    """The heads on one line, the numbers 1..n in order round the view: clockwise or
    counter-clockwise about the middle of the leaders' starts."""
    numbers = sorted(n for n, _, _ in balloons)
    checks.expect(numbers == list(range(1, len(PARTS) + 1)), "assembly: balloons numbered %s" % numbers)
    heads = [head for _, _, head in balloons]
    aligned = len({round(h[1], 6) for h in heads}) == 1 or len({round(h[0], 6) for h in heads}) == 1
    checks.expect(aligned, "assembly: the balloons' heads on one line %s" % [tuple(h[:2]) for h in heads])
    cx = sum(s[0] for _, s, _ in balloons) / len(balloons)
    cy = sum(s[1] for _, s, _ in balloons) / len(balloons)
    around = [n for n, _, h in sorted(balloons, key=lambda b: math.atan2(b[2][1] - cy, b[2][0] - cx))]
    start = around.index(1)
    turn = around[start:] + around[:start]
    ccw = turn == list(range(1, len(turn) + 1))
    cw = [turn[0]] + turn[:0:-1] == list(range(1, len(turn) + 1))
    checks.expect(ccw or cw, "assembly: the balloons numbered in order round the view %s" % around)


def drawn(e):
    """The primitives an entity draws, blocks, dimensions and annotations drawn out."""
    if e.dxftype() in ("INSERT", "DIMENSION", "CZRVDimEntity"):
        found = []
        try:
            parts = list(e.virtual_entities())
        except Exception:
            parts = []
        for part in parts:
            found.extend(drawn(part))
        if e.dxftype() == "INSERT":
            found.extend(e.attribs)
        return found
    return [e]


def layer_of(e):
    try:
        return e.dxf.layer
    except ezdxf.DXFAttributeError:  # an annotation read as unknown entity keeps no common groups
        return None


def check_on_sheet(name, doc, checks):
    hidden = {l.dxf.name for l in doc.layers if l.is_off() or l.is_frozen()}  # the modules' data carriers
    outside = []
    for e in doc.modelspace():
        if e.has_xdata("QDN_TK_DATA") or layer_of(e) in hidden:
            continue
        for part in drawn(e):
            box = entity_box(part)
            if box and not (inside(box[:2], INNER_FRAME, 1e-3) and inside(box[2:], INNER_FRAME, 1e-3)):
                outside.append("%s %s %s" % (e.dxftype(), e.dxf.handle, tuple(round(v, 1) for v in box)))
                break
    checks.expect(not outside, "%s: everything inside the border's frame %s" % (name, outside))


def advance(ch):
    code = ord(ch)
    wide = (0x2E80 <= code <= 0x9FFF or 0xAC00 <= code <= 0xD7AF or 0xF900 <= code <= 0xFAFF or
            0xFF01 <= code <= 0xFF60 or 0xFFE0 <= code <= 0xFFE6)
    return 1.0 if wide else (0.0 if code < 0x20 else 0.7)


def shown_single(text):
    return re.sub(r"%%[cdp]", "Ø", re.sub(r"%%[uo]", "", text, flags=re.I), flags=re.I)


def text_width(text, height, factor=1.0):
    return sum(advance(c) for c in shown_single(text)) * height * factor


def mtext_width(text, height):
    """Width of a one-line multiline text by the host's layout: \\H changes the height,
    a stack is as wide as its wider part at 0.7 of the height."""
    width, h = 0.0, height
    for piece in re.finditer(r"\\H([\d.]+)(x?);|\\S([^;]*);|\\[ACcFfQTpW][^;]*;|([^\\{}])", text):
        if piece.group(1):
            h = h * float(piece.group(1)) if piece.group(2) else float(piece.group(1))
        elif piece.group(3) is not None:
            parts = re.split(r"[\^/#]", piece.group(3))
            width += max(text_width(p, h * 0.7) for p in parts)
        elif piece.group(4):
            width += advance(piece.group(4)) * h
    return width


def text_frame(e):
    """A text's box as its corners in the drawing (the host's text model)."""
    if e.dxftype() == "MTEXT":
        h = e.dxf.char_height
        w = mtext_width(e.text, h)
        attach = e.dxf.attachment_point
        dx = -w * ((attach - 1) % 3) / 2
        dy = -h * (2 - (attach - 1) // 3) / 2 - h * 0.0
        dy = {0: -h, 1: -h / 2, 2: 0.0}[(attach - 1) // 3]
        angle = math.radians(e.dxf.get("rotation", 0.0))
        origin = e.dxf.insert
    else:
        h = e.dxf.height
        w = text_width(e.dxf.text, h, e.dxf.get("width", 1.0))
        halign, valign = e.dxf.get("halign", 0), e.dxf.get("valign", 0)
        origin = e.dxf.insert if halign == 0 and valign == 0 else e.dxf.get("align_point", e.dxf.insert)
        dx = {0: 0.0, 1: -w / 2, 2: -w, 4: -w / 2}.get(halign, 0.0)
        dy = {0: 0.0, 1: 0.0, 2: -h / 2, 3: -h}.get(valign, 0.0)
        if halign == 4:
            dy = -h / 2
        if halign in (3, 5):  # aligned and fitted texts span their two points
            origin, dx, dy = e.dxf.insert, 0.0, 0.0
        angle = math.radians(e.dxf.get("rotation", 0.0))
    m = TEXT_MARGIN * h
    low = dy - TEXT_DESCENT * h + m
    corners = [(dx + m, low), (dx + w - m, low), (dx + w - m, dy + h - m), (dx + m, dy + h - m)]
    if w <= 2 * m or h <= 2 * m:
        return None
    c, s = math.cos(angle), math.sin(angle)
    return [(origin.x + x * c - y * s, origin.y + x * s + y * c) for x, y in corners]


def segments_of(e):
    kind = e.dxftype()
    if kind == "LINE":
        return [((e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y))]
    if kind == "LWPOLYLINE" or (kind == "POLYLINE" and (e.is_2d_polyline or e.is_3d_polyline)):
        points = [(p.x, p.y) for p in path.make_path(e).flattening(0.05)]
        return list(zip(points, points[1:]))
    if kind in ("CIRCLE", "ARC"):
        points = [(p.x, p.y) for p in e.flattening(0.05)]
        return list(zip(points, points[1:]))
    return []


def crosses(polygon, a, b):
    """Whether segment ab meets the convex polygon (separating axes)."""
    axes = [(b[1] - a[1], a[0] - b[0])]
    for p, q in zip(polygon, polygon[1:] + polygon[:1]):
        axes.append((q[1] - p[1], p[0] - q[0]))
    for nx, ny in axes:
        first = [nx * x + ny * y for x, y in polygon]
        second = [nx * x + ny * y for x, y in (a, b)]
        if max(first) < min(second) or max(second) < min(first):
            return False
    return True


def overlaps(p1, p2):
    for polygon in (p1, p2):
        for p, q in zip(polygon, polygon[1:] + polygon[:1]):
            nx, ny = q[1] - p[1], p[0] - q[0]
            first = [nx * x + ny * y for x, y in p1]
            second = [nx * x + ny * y for x, y in p2]
            if max(first) < min(second) or max(second) < min(first):
                return False
    return True


def check_text_clear(name, doc, checks):
    texts, segments = [], []
    hidden = {l.dxf.name for l in doc.layers if l.is_off() or l.is_frozen()}
    for owner, e in enumerate(doc.modelspace()):
        if layer_of(e) in hidden:
            continue
        # A dimension's figure stands clear of its own lines too; an annotation's or a
        # block's texts are part of the form it draws.
        group = None if e.dxftype() == "DIMENSION" else owner
        for part in drawn(e):
            if part.dxftype() in ("TEXT", "ATTRIB", "MTEXT"):
                frame = text_frame(part)
                if frame:
                    label = part.text if part.dxftype() == "MTEXT" else part.dxf.text
                    texts.append((owner, frame, "%s %s" % (e.dxf.handle, label)))
            else:
                segments.extend((group, a, b) for a, b in segments_of(part))
    found = []
    for owner, frame, label in texts:
        xs, ys = [x for x, _ in frame], [y for _, y in frame]
        low, high = (min(xs), min(ys)), (max(xs), max(ys))
        for other, a, b in segments:
            if other == owner or max(a[0], b[0]) < low[0] or min(a[0], b[0]) > high[0] or \
                    max(a[1], b[1]) < low[1] or min(a[1], b[1]) > high[1]:
                continue
            if crosses(frame, a, b):
                found.append("%s over a line %s-%s" % (label, tuple(round(v, 1) for v in a), tuple(round(v, 1) for v in b)))
                break
    for i, (owner, frame, label) in enumerate(texts):
        for other, frame2, label2 in texts[i + 1:]:
            if other != owner and overlaps(frame, frame2):
                found.append("%s over %s" % (label, label2))
    checks.expect(not found, "%s: no text over another text or a line %s" % (name, found))


# Parallel lines closer than this print as one (GB/T 17450 keeps them 0.7 mm apart).
PARALLEL_GAP = 0.7


def check_parallel_gap(name, doc, checks):
    """No two parallel lines of the sheet closer than PARALLEL_GAP where they run side by
    side (lines on one line, touching faces, are one line; hatch lines are left out, their
    spacing is the pattern's)."""
    hidden = {l.dxf.name for l in doc.layers if l.is_off() or l.is_frozen()}
    segments = []
    for e in doc.modelspace():
        if layer_of(e) in hidden or e.dxftype() == "HATCH":
            continue
        for part in drawn(e):
            if part.dxftype() in ("LINE", "LWPOLYLINE", "POLYLINE"):
                for a, b in segments_of(part):
                    length = math.hypot(b[0] - a[0], b[1] - a[1])
                    if length > 0.5:
                        segments.append((a, b, length, e.dxf.handle))
    found = []
    for i, (a, b, length, handle) in enumerate(segments):
        ux, uy = (b[0] - a[0]) / length, (b[1] - a[1]) / length
        for c, d, length2, handle2 in segments[i + 1:]:
            if abs(ux * (d[1] - c[1]) - uy * (d[0] - c[0])) > 0.01 * length2:
                continue  # not parallel
            gap = abs(ux * (c[1] - a[1]) - uy * (c[0] - a[0]))
            if gap < 1e-3 or gap >= PARALLEL_GAP - 1e-6:
                continue
            s1, s2 = sorted((ux * (c[0] - a[0]) + uy * (c[1] - a[1]), ux * (d[0] - a[0]) + uy * (d[1] - a[1])))
            if min(s2, length) - max(s1, 0.0) > 0.5:
                found.append("%s %s and %s %s %.2f apart" % (handle, tuple(round(v, 1) for v in a), handle2,
                                                             tuple(round(v, 1) for v in c), gap))
    checks.expect(not found, "%s: no two parallel lines closer than %.1f mm %s" % (name, PARALLEL_GAP, found[:10]))


def check_fit_dimension(doc, checks):
    """The gear's fit on its seat: a diameter dimension of 20 whose figure gives the hole's
    and the shaft's tolerance zones stacked, H7 over k6."""
    fits = [e for e in doc.modelspace().query("DIMENSION")
            if abs(e.get_measurement() - 20.0) < 1e-6 and re.fullmatch(r"%%c20\\S([A-Z]\d+)/([a-z]+\d+);", e.dxf.text)]
    checks.expect(len(fits) == 1, "assembly: the fit dimension Ø20H7/k6 of the gear on its seat (%d)" % len(fits))


def hatch_lines(h):
    """The hatch's line families: (direction in degrees 0-180, spacing), rounded."""
    found = []
    for line in (h.pattern.lines if h.pattern else []):
        a = math.radians(line.angle)
        spacing = abs(-line.offset[0] * math.sin(a) + line.offset[1] * math.cos(a))
        found.append((round(line.angle % 180.0, 3), round(spacing, 3)))
    return tuple(sorted(found))


def point_in_hatch(h, point):
    """Even-odd over the hatch's loops, flattened."""
    inside_count = 0
    for loop in path.from_hatch(h):
        polygon = [(v.x, v.y) for v in loop.flattening(0.01)]
        for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
            if (y1 > point[1]) != (y2 > point[1]):
                x = x1 + (point[1] - y1) * (x2 - x1) / (y2 - y1)
                if x > point[0]:
                    inside_count += 1
    return inside_count % 2 == 1


def check_section_hatches(doc, checks):
    hatches = [h for h in doc.modelspace().query("HATCH") if h.dxf.pattern_name.upper() != "SOLID"]
    looks = {}
    for part, places in SECTION_POINTS.items():
        seen = []
        for section, point in places:
            found = [hatch_lines(h) for h in hatches if point_in_hatch(h, point)]
            checks.expect(len(found) == 1, "assembly: the %s hatched in its section %s at %s (%d hatches)" %
                          (part, section, point, len(found)))
            seen.extend(found[:1])
        checks.expect(len(set(seen)) == 1, "assembly: the %s hatched in one direction and spacing in every section %s" %
                      (part, sorted(set(seen))))
        looks[part] = seen[0] if seen else None
    for a, b in TOUCHING_PARTS:
        checks.expect(looks[a] != looks[b], "assembly: the %s and the %s, which touch, hatched apart %s %s" %
                      (a, b, looks[a], looks[b]))


def check_figures_beside(name, doc, checks):
    """A figure beyond both extension lines stands DIMGAP from the end of its dimension
    line, by the host's text model: as near for a stacked figure as for a plain one."""
    gap = doc.header.get("$DIMGAP", 0.625)
    for e in doc.modelspace().query("DIMENSION"):
        parts = list(e.virtual_entities())
        texts = [p for p in parts if p.dxftype() == "MTEXT"]
        lines = [p for p in parts if p.dxftype() == "LINE" and abs(p.dxf.start.y - p.dxf.end.y) < 1e-6]
        first, second = e.dxf.defpoint2, e.dxf.defpoint3
        if len(texts) != 1 or not lines or abs(first.y - second.y) > 1e-6:
            continue
        text = texts[0]
        half = mtext_width(text.text, text.dxf.char_height) / 2
        centre = text.dxf.insert.x
        low, high = min(first.x, second.x), max(first.x, second.x)
        if low - 1e-6 <= centre <= high + 1e-6:
            continue
        ends = [x for l in lines for x in (l.dxf.start.x, l.dxf.end.x)]
        away = centre - half - max(ends) if centre > high else min(ends) - (centre + half)
        checks.expect(abs(away - gap) < 0.5, "%s: the figure %s at the end of its dimension line (%.2f from it)" %
                      (name, e.dxf.text, away))


def linetype_pattern(doc, name):
    """A linetype's elements in drawing units at scale 1 (dashes, negative gaps, 0 dots)."""
    lt = doc.linetypes.get(name) if name else None
    try:
        elements = list(lt.simplified_line_pattern()) if lt is not None else []
    except (AttributeError, TypeError):
        return []
    return [abs(v) if i % 2 == 0 else -abs(v) for i, v in enumerate(elements)]  # dash, gap, dash, ...


def curve_centres(entities):
    centres = []
    for e in entities:
        if e.dxftype() in ("CIRCLE", "ARC"):
            centres.append((e.dxf.center.x, e.dxf.center.y))
        elif e.dxftype() == "LWPOLYLINE":
            points = list(e.get_points("xyb"))
            if e.closed:
                points.append(points[0])
            for (x1, y1, b), (x2, y2, _) in zip(points, points[1:]):
                if abs(b) > 1e-9:
                    centre = ezdxf.math.bulge_to_arc((x1, y1), (x2, y2), b)[0]
                    centres.append((centre.x, centre.y))
    return centres


def check_axes_on_dashes(name, doc, checks):
    ltscale = doc.header.get("$LTSCALE", 1.0)
    entities = [p for e in doc.modelspace() for p in drawn(e)]
    axes = []
    for e in entities:
        if e.dxftype() != "LINE":
            continue
        kind = e.dxf.get("linetype", "BYLAYER")
        if kind.upper() == "BYLAYER":
            layer = doc.layers.get(e.dxf.layer) if doc.layers.has_entry(e.dxf.layer) else None
            kind = layer.dxf.linetype if layer else ""
        elements = [v * ltscale * e.dxf.get("ltscale", 1.0) for v in linetype_pattern(doc, kind)]
        if not elements or max(elements) <= 0:
            continue
        axes.append((e.dxf.start, e.dxf.end, elements))
    crossings = 0
    for cx, cy in set((round(x, 2), round(y, 2)) for x, y in curve_centres(entities)):
        by_direction = collections.defaultdict(list)
        for start, end, elements in axes:
            dx, dy = end.x - start.x, end.y - start.y
            length = math.hypot(dx, dy)
            at = ((cx - start.x) * dx + (cy - start.y) * dy) / length if length else -1
            across = abs((cx - start.x) * dy - (cy - start.y) * dx) / length if length else 1
            if across > 0.01 or not 0 < at < length:
                continue
            period = sum(abs(v) for v in elements)
            phase, offset, on_dash = at % period, 0.0, False
            for v in elements:
                if v > 0 and v == max(elements) and offset + v / 4 <= phase <= offset + 3 * v / 4:
                    on_dash = True
                offset += abs(v)
            by_direction[round(math.degrees(math.atan2(dy, dx)) % 180.0) % 180].append(on_dash)
        if len(by_direction) >= 2:
            crossings += 1
            checks.expect(all(any(found) for found in by_direction.values()),
                          "%s: the axes crossing on the centre (%.1f, %.1f) cross on their long dashes" % (name, cx, cy))
    checks.expect(crossings > 0, "%s: chain-line axes cross on a centre (%d)" % (name, crossings))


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
    listed = listed_annotations(cadhost, os.path.join(out, "demo-install"), os.path.join(out, "assembly.dwg"))
    checks.expect(listed is not None, "assembly.dwg: opened again and listed in cadhost")
    if listed is None:
        return
    row_of_number = {number: handle for handle, (number, _, _) in rows.items()}
    for handle, number in sorted(balloons.items(), key=lambda b: b[1]):
        entry = listed.get(handle, {})
        row = row_of_number.get(number)
        checks.expect(entry.get("kind") == "_ZRV_REG_DOREV" and entry.get("number") == number and
                      entry.get("links") == [row],
                      "assembly.dwg: balloon %d (%s) linked with its row %s: %s" % (number, handle, row, entry))
        back = listed.get(row, {}) if row else {}
        checks.expect(back.get("kind") == "_ZRV_REG_TABLEROW" and back.get("number") == number and
                      back.get("links") == [handle],
                      "assembly.dwg: row %d (%s) linked back with balloon %s: %s" % (number, row, handle, back))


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
    run together in drawing order, without their spaces (no glyph is drawn for them);
    texts drawn as strokes are not among them."""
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
    for sign in ("*Cancel*", "unused input", "Unknown command", "[no answer in the script]"):
        checks.expect(sign not in text, "transcript: no %s" % sign)


def a3_pages(data):
    text = inflated_pdf_text(data)
    pages = re.findall(rb"/Type\s*/Page(?![s\w])", text)
    boxes = [[float(v) for v in box.split()] for box in re.findall(rb"/MediaBox\s*\[\s*([-\d. ]+)\]", text)]
    a3 = [0, 0, 420 / 25.4 * 72, 297 / 25.4 * 72]
    return len(pages), bool(boxes) and all(all(abs(a - b) < 0.01 for a, b in zip(box, a3)) for box in boxes)


PDF_TOKEN = re.compile(rb"\[[^\]]*\]|\((?:\\.|[^\\)])*\)|<[^>]*>|/[^\s/\[\]()<>]+|[-+]?(?:\d+\.?\d*|\.\d+)|[A-Za-z*'\"]+")
PDF_NUMBER = re.compile(rb"[-+]?(?:\d+\.?\d*|\.\d+)")


def pdf_strokes(stream, colours=False):
    """The stroked paths of a page's content: (line width in mm, the subpath's points in
    mm on the sheet), with the transformations (cm, q, Q) applied; curves by their ends.
    With colours, each also with its stroke colour (red, green, blue 0..255)."""
    found, stack, args, path, current = [], [], [], [], []
    state = {"ctm": (1.0, 0.0, 0.0, 1.0, 0.0, 0.0), "w": 1.0, "rgb": (0, 0, 0)}

    def at(x, y):
        a, b, c, d, e, f = state["ctm"]
        return ((a * x + c * y + e) * 25.4 / 72, (b * x + d * y + f) * 25.4 / 72)

    for token in PDF_TOKEN.findall(stream):
        if PDF_NUMBER.fullmatch(token):
            args.append(float(token))
            continue
        if token[:1] in b"[/(<":
            args.append(None)
            continue
        numbers = [v for v in args if v is not None]
        if token == b"q":
            stack.append(dict(state))
        elif token == b"Q" and stack:
            state = stack.pop()
        elif token == b"cm" and len(numbers) >= 6:
            a, b, c, d, e, f = numbers[-6:]
            m = state["ctm"]
            state["ctm"] = (a * m[0] + b * m[2], a * m[1] + b * m[3], c * m[0] + d * m[2], c * m[1] + d * m[3],
                            e * m[0] + f * m[2] + m[4], e * m[1] + f * m[3] + m[5])
        elif token == b"w" and numbers:
            state["w"] = numbers[-1]
        elif token == b"RG" and len(numbers) >= 3:
            state["rgb"] = tuple(round(v * 255) for v in numbers[-3:])
        elif token == b"m" and len(numbers) >= 2:
            if current:
                path.append(current)
            current = [at(*numbers[-2:])]
        elif token in (b"l", b"c", b"v", b"y") and len(numbers) >= 2 and current:
            current.append(at(*numbers[-2:]))
        elif token == b"h" and current:
            current.append(current[0])
        elif token == b"re" and len(numbers) >= 4:
            if current:
                path.append(current)
            x, y, w, h = numbers[-4:]
            current = [at(x, y), at(x + w, y), at(x + w, y + h), at(x, y + h), at(x, y)]
        elif token in (b"S", b"s", b"B", b"B*", b"b", b"b*", b"f", b"F", b"f*", b"n"):
            if current:
                path.append(current)
            if token not in (b"f", b"F", b"f*", b"n"):
                scale = math.hypot(state["ctm"][0], state["ctm"][1])
                width = round(state["w"] * scale * 25.4 / 72, 3)
                found.extend((width, sub, state["rgb"]) if colours else (width, sub) for sub in path)
            path, current = [], []
        args = []
    return found


# The gear's side view on sheet 1: its centre and its tip, pitch and root circles; the
# section's two hatched areas (bore to root, either side of the axis). On sheet 2 the
# gear's hatched areas in the main view and the disc's beside them.
SIDE_VIEW_CENTRE = (219.5, 185.0)
TIP, PITCH, ROOT = 32.0, 30.0, 27.5
SECTION_HATCH = [(130.0, 155.0, 150.0, 175.0), (130.0, 197.8, 150.0, 215.0)]
ASSEMBLY_GEAR_HATCH = [(176.0, 162.5, 196.0, 180.0), (176.0, 202.8, 196.0, 217.5)]
ASSEMBLY_DISC_HATCH = [(170.0, 160.0, 176.0, 177.5), (170.0, 202.5, 176.0, 220.0)]


def page_strokes(data):
    strokes = []
    for _, stream in pdf_objects(data).values():
        if stream and b" l" in stream:
            strokes.extend(pdf_strokes(stream))
    return strokes


def hatch_widths(strokes, areas):
    """The widths of the 45° strokes inside the areas, 2 mm long or more (not the bore's
    1 mm chamfers)."""
    def hatch_line(points):
        if len(points) != 2 or math.dist(*points) < 2.0:
            return False
        (x1, y1), (x2, y2) = points
        in_area = any(all(b[0] - 0.1 < x < b[2] + 0.1 and b[1] - 0.1 < y < b[3] + 0.1 for x, y in points)
                      for b in areas)
        return in_area and abs(abs(x2 - x1) - abs(y2 - y1)) < 0.05
    return sorted({w for w, points in strokes if hatch_line(points)})


def check_gear_widths(name, data, checks):
    """As printed: on sheet 1 the gear's hatch and its root and pitch circles thin, half the
    width of its outline, the tip circle; on sheet 2 the gear's hatch as thin as the disc's."""
    strokes = page_strokes(data)
    if name == "assembly":
        gear, disc = hatch_widths(strokes, ASSEMBLY_GEAR_HATCH), hatch_widths(strokes, ASSEMBLY_DISC_HATCH)
        checks.expect(len(disc) == 1 and gear == disc,
                      "assembly.pdf: the gear's hatch as wide as the disc's (gear %s, disc %s)" % (gear, disc))
        return
    cx, cy = SIDE_VIEW_CENTRE

    def on_circle(points, r):
        return len(points) > 1 and all(abs(math.hypot(x - cx, y - cy) - r) < 0.2 for x, y in points)

    widths = {n: sorted({w for w, points in strokes if on_circle(points, r)})
              for n, r in (("tip", TIP), ("pitch", PITCH), ("root", ROOT))}
    widths["hatch"] = hatch_widths(strokes, SECTION_HATCH)
    outline = widths["tip"]
    ok = len(outline) == 1 and all(widths[n] == [outline[0] / 2] for n in ("pitch", "root", "hatch"))
    checks.expect(ok, "gear.pdf: the gear's hatch, root and pitch circles half as wide as its outline %s" % widths)


# A chain line's dot as printed: a dash longer than nothing (a zero-length dash is dropped
# by PDF writers) and no longer than this, in mm.
CHAIN_DOT = 1.0


def check_chain_dots(name, data, checks):
    """Every dashed stroke of the page is a chain line with its dots: the sheets draw centre
    lines, pitch circles and pitch lines, and no hidden lines, so a dash array without a dot
    would print a centre line as a hidden one."""
    patterns = set()
    for _, stream in pdf_objects(data).values():
        if stream:
            for dashes in re.findall(rb"\[([^\]]*)\]\s*[-\d.]+ d\b", stream):
                if dashes.split():
                    patterns.add(tuple(round(float(v) * 25.4 / 72, 3) for v in dashes.split()))
    undotted = sorted(p for p in patterns if not any(0 < v <= CHAIN_DOT for v in p[0::2]))
    checks.expect(patterns and not undotted, "%s.pdf: its chain lines print their dots (dash arrays in mm %s, "
                  "without a dot %s)" % (name, sorted(patterns), undotted))


def check_pdf(out, checks):
    with open(os.path.join(out, "demo.pdf"), "rb") as f:
        pages, a3 = a3_pages(f.read())
    checks.expect(pages == 2 and a3, "demo.pdf: two pages, each A3 landscape 420 x 297 mm (%d pages)" % pages)
    for name, sheet in SHEETS.items():
        with open(os.path.join(out, name + ".pdf"), "rb") as f:
            data = f.read()
        colours, widths = set(), set()
        for _, stream in pdf_objects(data).values():
            if stream and (b" re" in stream or b" l\n" in stream):
                colours |= set(re.findall(rb"([\d.]+ [\d.]+ [\d.]+) (?:RG|rg)\b", stream))
                widths |= {round(float(w) * 25.4 / 72, 3) for w in re.findall(rb"([\d.]+) w\b", stream)}
        checks.expect(colours <= {b"0 0 0", b"1 1 1"}, "%s.pdf: drawn in black on white %s" % (name, sorted(colours)))
        checks.expect({0.25, 0.5} <= widths, "%s.pdf: thin lines 0.25 mm and thick ones 0.5 mm wide %s" % (name, sorted(widths)))
        check_chain_dots(name, data, checks)
        check_gear_widths(name, data, checks)
        shown = pdf_texts(data)
        missing = [t for t in sheet["pdf"] if t.replace(" ", "") not in shown]
        checks.expect(not missing, "%s.pdf: shows its texts (missing %s)" % (name, missing))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--cadhost", required=True)
    parser.add_argument("--picture")
    parser.add_argument("--sheet", choices=sorted(SHEETS), default="assembly")
    parser.add_argument("out")
    args = parser.parse_args()
    checks = Checks()
    if args.picture:
        with open(os.path.join(args.out, args.sheet + ".png"), "rb") as made, open(args.picture, "rb") as kept:
            checks.expect(made.read() == kept.read(),
                          "%s is the picture the demo makes now (else run ./scripts/run-demo.sh)" % args.picture)
        return 1 if checks.failed else 0
    check_transcript(os.path.join(args.out, "demo-transcript.txt"), checks)
    for name in SHEETS:
        doc = ezdxf.readfile(os.path.join(args.out, name + ".dxf"))
        check_kinds(name, doc, checks)
        check_border(name, doc.modelspace(), checks)
        check_on_sheet(name, doc, checks)
        check_text_clear(name, doc, checks)
        check_parallel_gap(name, doc, checks)
        check_figures_beside(name, doc, checks)
        check_axes_on_dashes(name, doc, checks)
        if name == "gear":
            check_gear(doc.modelspace(), checks)
            check_gear_table(doc.modelspace(), checks)
        else:
            rows, balloons = check_parts_list(doc.modelspace(), checks)
            check_links(args.cadhost, args.out, rows, balloons, checks)
            check_fit_dimension(doc, checks)
            check_section_hatches(doc, checks)
    check_pdf(args.out, checks)
    return 1 if checks.failed else 0


if __name__ == "__main__":
    sys.exit(main())
