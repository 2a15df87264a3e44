"""Checks the delivered border drawings of a support folder as an outside reader sees
them: each sheet's record QDN_TK_DATA holds its GB/T 14689 size and the scale 1, its
title block layout lies in a 180 x 56 block in the lower-right corner of the inner
border, and its mark column in the upper-left corner. Prints one line per drawing.
Exits 77 without ezdxf."""
import sys
from pathlib import Path

try:
    import ezdxf
except ImportError:
    sys.exit(77)

SIZES = {"A0": (1189, 841), "A1": (841, 594), "A2": (594, 420), "A3": (420, 297), "A4H": (297, 210),
         "A4S": (210, 297)}


def group(xdata):
    items = [value for code, value in xdata]
    return items[1:-1]


def box(layout):
    points = [layout[i + k] for i in range(0, len(layout), 4) for k in (2, 3)]
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)


for name, (width, height) in SIZES.items():
    doc = ezdxf.readfile(Path(sys.argv[1]) / f"{name}.dwg")
    border = next(e for e in doc.modelspace().query("INSERT") if e.has_xdata("QDN_TK_DATA"))
    record = group(border.get_xdata("QDN_TK_DATA"))
    margin = 10 if name in ("A0", "A1", "A2") else 5
    title = box(group(border.get_xdata("qdn_title_table")))
    mark = box(group(border.get_xdata("QDN_MARK_COL")))
    print(name, record[0], f"{record[1]:g}x{record[2]:g}", f"scale={record[4]:g}",
          "title", "in 180x56" if title[0] >= width - margin - 180 and title[3] - title[1] == 56 else "outside",
          "at", f"{width - margin - title[2]:g},{title[1] - margin:g}",
          "mark", f"{mark[2] - mark[0]:g}x{mark[3] - mark[1]:g}", "at", f"{mark[0] - 25:g},{height - margin - mark[3]:g}")
