#!/usr/bin/python3
"""Writes the drawings the drafting-command module inserts, as DXF text under the
drawings' own names (the drawing reader takes DXF as well):

  SUPPORT/KVDOTARR.dwg   the dot terminator of chain dimensions: a filled dot of
                         diameter 1 centred on the origin (a closed polyline of two half
                         circles of width 0.5, as DONUT draws it)
  BASE/kvweld/1.dwg ... 4.dwg   the common weld symbols (GB/T 324 shapes) drawn for a
                         text height of 1 (the insert scale is the text height): the
                         reference line (solid, with the dashed line below it) from the
                         origin to the right, the symbol standing on the solid line and
                         its size and length texts; 1 fillet, 2 V butt, 3 I butt, 4 plug

  draft_drawings.py SUPPORT BASE
"""
import sys
from pathlib import Path

import ezdxf


def dot_drawing():
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    # Centre-line radius 0.25 and width 0.5: filled from the centre to radius 0.5.
    msp.add_lwpolyline([(-0.25, 0, 0.5, 0.5, 1.0), (0.25, 0, 0.5, 0.5, 1.0)], format="xyseb", close=True)
    return doc


REFERENCE_LENGTH = 7.0
DASHED_OFFSET = 0.6
# Each symbol: its outline as polylines on the solid line (x from 2.5), and its texts
# (value, x) standing on the line left and right of it.
WELD_SYMBOLS = {
    "1": ([[(2.5, 0), (2.5, 1.2), (3.7, 0)]], [("K", 1.0), ("L", 4.2)]),  # fillet: a right triangle
    "2": ([[(2.4, 1.2), (3.0, 0), (3.6, 1.2)]], [("S", 1.0), ("L", 4.2)]),  # V butt
    "3": ([[(2.8, 0), (2.8, 1.2)], [(3.2, 0), (3.2, 1.2)]], [("S", 1.0), ("L", 4.2)]),  # I butt
    "4": ([[(2.5, 0), (2.5, 0.8), (3.7, 0.8), (3.7, 0)]], [("d", 1.0), ("n×l(e)", 4.2)]),  # plug
}


def weld_drawing(name):
    doc = ezdxf.new("R2010", setup=True)
    msp = doc.modelspace()
    msp.add_line((0, 0), (REFERENCE_LENGTH, 0))
    msp.add_line((0, -DASHED_OFFSET), (REFERENCE_LENGTH, -DASHED_OFFSET), dxfattribs={"linetype": "DASHED"})
    outlines, texts = WELD_SYMBOLS[name]
    # The reference lines are the drawing's only LINEs: the symbol is drawn with polylines.
    for outline in outlines:
        msp.add_lwpolyline(outline)
    for value, x in texts:
        msp.add_text(value, dxfattribs={"height": 1.0, "insert": (x, 0.2)})
    return doc


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 1
    support, weld_folder = Path(sys.argv[1]), Path(sys.argv[2]) / "kvweld"
    support.mkdir(parents=True, exist_ok=True)
    weld_folder.mkdir(parents=True, exist_ok=True)
    dot_drawing().saveas(support / "KVDOTARR.dwg")
    for name in WELD_SYMBOLS:
        weld_drawing(name).saveas(weld_folder / f"{name}.dwg")
    return 0


if __name__ == "__main__":
    sys.exit(main())
