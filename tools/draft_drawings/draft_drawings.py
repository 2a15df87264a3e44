#!/usr/bin/python3
"""Writes the drawings the drafting-command module inserts, as DXF text under the
drawings' own names (the drawing reader takes DXF as well):

  SUPPORT/KVDOTARR.dwg   the dot terminator of chain dimensions: a filled dot of
                         diameter 1 centred on the origin (a closed polyline of two half
                         circles of width 0.5, as DONUT draws it)

  draft_drawings.py SUPPORT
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


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 1
    support = Path(sys.argv[1])
    support.mkdir(parents=True, exist_ok=True)
    dot_drawing().saveas(support / "KVDOTARR.dwg")
    return 0


if __name__ == "__main__":
    sys.exit(main())
