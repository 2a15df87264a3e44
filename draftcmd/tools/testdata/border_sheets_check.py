"""Reads border drawings saved by cadhost as an outside reader sees them and checks each
as a GB sheet: millimetres, the sheet as its limits, and a title block of 180 x 56 with
the zones, ruling and labels of GB/T 10609.1 (and the suite's row 图幅 / 折算图幅), every
label inside its ruled cell and no text over another text or over a line. The texts the
title fill wrote (marked qdn_tk_table_data) are checked with the border's own.

Text boxes follow the host's text model: a CJK character is as wide as the text is high
(times the width factor), any other character 0.7 of that, and the box runs from the
baseline to the text height.

Prints one line per drawing: its name, units, limits, title block size, the number of
labels and of filled texts, then one line per fault found. Exits 77 without ezdxf."""
import math
import sys
from pathlib import Path

try:
    import ezdxf
except ImportError:
    sys.exit(77)

# Labels and the cell each belongs in, from the title block's lower-left corner.
CHANGE_COLUMNS = [0, 10, 20, 36, 52, 64, 80]
SIGNATURE_COLUMNS = [0, 12, 24, 40, 52, 64, 80]
LABELS = [(text, (CHANGE_COLUMNS[i], 28, CHANGE_COLUMNS[i + 1], 35))
          for i, text in enumerate(["标记", "处数", "分区", "更改文件号", "签名", "年、月、日"])] + [
    ("设计", (0, 21, 12, 28)), ("标准化", (40, 21, 52, 28)), ("审核", (0, 14, 12, 21)),
    ("工艺", (0, 0, 12, 7)), ("批准", (40, 0, 52, 7)),
    ("材料标记", (80, 38, 130, 56)), ("阶段标记", (80, 29, 97, 38)), ("重量", (97, 29, 114, 38)),
    ("比例", (114, 29, 130, 38)), ("共", (80, 11, 105, 20)), ("张", (80, 11, 105, 20)),
    ("第", (105, 11, 130, 20)), ("张", (105, 11, 130, 20)),
    ("图幅", (80, 0, 105, 11)), ("折算图幅", (105, 0, 130, 11)),
    ("单位名称", (130, 38, 180, 56)), ("图样名称", (130, 20, 180, 38)), ("图样代号", (130, 0, 180, 20)),
]
# Cells that must be ruled on all four sides besides the labels' own: the change
# record's rows, the signature grid, the values under 阶段标记 / 重量 / 比例.
RULED = [(CHANGE_COLUMNS[i], y, CHANGE_COLUMNS[i + 1], y + 7) for i in range(6) for y in (35, 42, 49)] + \
        [(SIGNATURE_COLUMNS[i], y, SIGNATURE_COLUMNS[i + 1], y + 7) for i in range(6) for y in (0, 7, 14, 21)] + \
        [(80, 20, 97, 29), (97, 20, 114, 29), (114, 20, 130, 29)]
EPS = 1e-6


def group(xdata):
    items = [value for code, value in xdata]
    return items[1:-1] if items and items[0] == "{" and items[-1] == "}" else []


def wide(ch):
    c = ord(ch)
    return any(a <= c <= b for a, b in ((0x1100, 0x115F), (0x2E80, 0x2FDF), (0x2FF0, 0x303F), (0x3040, 0x33FF),
                                        (0x3400, 0x4DBF), (0x4E00, 0x9FFF), (0xA000, 0xA4CF), (0xAC00, 0xD7A3),
                                        (0xF900, 0xFAFF), (0xFE30, 0xFE4F), (0xFF01, 0xFF60), (0xFFE0, 0xFFE6)))


def text_box(t):
    """The text's box in world coordinates (x1, y1, x2, y2), upright texts only."""
    h, w = t.dxf.height, t.dxf.get("width", 1.0)
    width = sum((1.0 if wide(ch) else 0.7) * h * w for ch in t.dxf.text)
    halign, valign = t.dxf.get("halign", 0), t.dxf.get("valign", 0)
    if halign == 0 and valign == 0:
        x, y = t.dxf.insert.x, t.dxf.insert.y
    else:
        a = t.dxf.align_point
        dx = {1: width / 2, 2: width, 4: width / 2}.get(halign, 0.0)
        dy = h / 2 if halign == 4 or valign == 2 else h if valign == 3 else 0.0
        x, y = a.x - dx, a.y - dy
    return (x, y, x + width, y + h)


def segments(entities):
    out = []
    for e in entities:
        if e.dxftype() == "LINE":
            out.append(((e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)))
        elif e.dxftype() == "LWPOLYLINE":
            points = [(p[0], p[1]) for p in e.get_points("xy")]
            if e.closed:
                points.append(points[0])
            out += list(zip(points, points[1:]))
    return out


def covered(segs, a, b):
    """Whether the axis-parallel side from a to b lies on the drawn segments."""
    horizontal = abs(a[1] - b[1]) < EPS
    lo, hi = (min(a[0], b[0]), max(a[0], b[0])) if horizontal else (min(a[1], b[1]), max(a[1], b[1]))
    spans = []
    for p, q in segs:
        if horizontal and abs(p[1] - a[1]) < EPS and abs(q[1] - a[1]) < EPS:
            spans.append((min(p[0], q[0]), max(p[0], q[0])))
        elif not horizontal and abs(p[0] - a[0]) < EPS and abs(q[0] - a[0]) < EPS:
            spans.append((min(p[1], q[1]), max(p[1], q[1])))
    reach = lo
    for s, e in sorted(spans):
        if s > reach + EPS:
            break
        reach = max(reach, e)
    return reach >= hi - EPS


def ruled(segs, cell):
    x1, y1, x2, y2 = cell
    return all(covered(segs, a, b) for a, b in (((x1, y1), (x2, y1)), ((x2, y1), (x2, y2)),
                                                 ((x1, y2), (x2, y2)), ((x1, y1), (x1, y2))))


def inside(box, cell):
    return cell[0] < box[0] - EPS and box[2] < cell[2] - EPS and cell[1] < box[1] - EPS and box[3] < cell[3] - EPS


def overlap(a, b):
    return a[0] < b[2] - EPS and b[0] < a[2] - EPS and a[1] < b[3] - EPS and b[1] < a[3] - EPS


def crosses(seg, box):
    """Whether the segment enters the box's interior (axis-parallel or not)."""
    (px, py), (qx, qy) = seg
    t0, t1 = 0.0, 1.0
    for p, d, lo, hi in ((px, qx - px, box[0], box[2]), (py, qy - py, box[1], box[3])):
        if abs(d) < EPS:
            if not (lo + EPS < p < hi - EPS):
                return False
            continue
        a, b = (lo + EPS - p) / d, (hi - EPS - p) / d
        t0, t1 = max(t0, min(a, b)), min(t1, max(a, b))
    return t0 < t1


def check(path):
    doc = ezdxf.readfile(path)
    msp = doc.modelspace()
    border = next(e for e in msp.query("INSERT") if e.has_xdata("QDN_TK_DATA"))
    parts = list(border.virtual_entities())
    cells = group(border.get_xdata("qdn_title_table"))
    corners = [cells[i + k] for i in range(0, len(cells), 4) for k in (2, 3)]
    # The title block: the smallest frame drawn round all the cells, with its lower-right
    # corner at theirs (the inner border has that corner too).
    right, bottom = max(p[0] for p in corners), min(p[1] for p in corners)
    left, top = min(p[0] for p in corners), max(p[1] for p in corners)
    frames = [[(x, y) for x, y in e.get_points("xy")] for e in parts
              if e.dxftype() == "LWPOLYLINE" and e.closed and len(e) == 4]
    frames = [f for f in frames if any(abs(x - right) < EPS and abs(y - bottom) < EPS for x, y in f) and
              min(x for x, _ in f) <= left + EPS and max(y for _, y in f) >= top - EPS]
    frame = min(frames, key=lambda f: (max(x for x, _ in f) - min(x for x, _ in f)) *
                (max(y for _, y in f) - min(y for _, y in f)), default=[])
    ox, oy = min((x for x, _ in frame), default=right), bottom
    tw, th = right - ox, max((y for _, y in frame), default=bottom) - oy
    segs = segments(parts)
    texts = [t for t in parts if t.dxftype() == "TEXT"]
    filled = [t for t in msp.query("TEXT") if t.has_xdata("qdn_tk_table_data") and
              ox < t.dxf.align_point.x < ox + tw and oy < t.dxf.align_point.y < oy + th]
    lmin, lmax = doc.header.get("$LIMMIN", (0, 0)), doc.header.get("$LIMMAX", (0, 0))
    print(Path(path).stem, "units", doc.header.get("$INSUNITS", 0),
          "limits", f"{lmin[0]:g},{lmin[1]:g}", f"{lmax[0]:g},{lmax[1]:g}",
          "title", f"{tw:g}x{th:g}", "labels", len(texts), "filled", len(filled))

    def local(cell):
        return (ox + cell[0], oy + cell[1], ox + cell[2], oy + cell[3])

    unused = list(texts)
    for text, cell in LABELS:
        c = local(cell)
        match = next((t for t in unused if t.dxf.text == text and inside(text_box(t), c)), None)
        if match is None:
            print(" label", text, "not inside its cell", cell)
            continue
        unused.remove(match)
        if not ruled(segs, c):
            print(" cell of", text, cell, "not ruled")
    for t in unused:
        print(" label", t.dxf.text, "not expected")
    for cell in RULED:
        if not ruled(segs, local(cell)):
            print(" cell", cell, "not ruled")
    shown = [t for t in texts + filled if t.dxf.text.strip()]
    for t in texts + filled:
        if not t.dxf.text.strip():
            print(" empty text at", f"{t.dxf.insert.x - ox:g},{t.dxf.insert.y - oy:g}")
    boxes = [(t.dxf.text, text_box(t)) for t in shown]
    for i, (a, box_a) in enumerate(boxes):
        for b, box_b in boxes[i + 1:]:
            if overlap(box_a, box_b):
                print(" text", a, "over text", b)
        for seg in segs:
            if crosses(seg, box_a):
                print(" line", [tuple(round(v - o, 3) for v, o in zip(p, (ox, oy))) for p in seg], "through text", a)


for name in sys.argv[1:]:
    check(name)
