"""Reads the DXF file of the dimension-tool script with ezdxf and prints the lines' ends,
the circles' and arcs' radii, each dimension's text, measurement and own DIMGAP and each
multileader's text, one per line, in drawing order."""
import sys

import ezdxf


def number(value):
    return f"{round(value, 6) + 0.0:.6g}"


def point(p):
    return f"{number(p[0])},{number(p[1])}"


doc = ezdxf.readfile(sys.argv[1])
for entity in doc.modelspace():
    kind = entity.dxftype()
    if kind == "LINE":
        print(f"LINE {point(entity.dxf.start)} {point(entity.dxf.end)}")
    elif kind in ("CIRCLE", "ARC"):
        print(f"{kind} r={number(entity.dxf.radius)}")
    elif kind == "MULTILEADER":
        print(f"MULTILEADER '{entity.context.mtext.default_content}'")
    elif kind == "DIMENSION":
        gap = entity.override().dimstyle_attribs.get("dimgap")
        gap_text = "" if gap is None else f" dimgap={number(gap)}"
        print(f"DIMENSION '{entity.dxf.text}' measures {number(entity.dxf.actual_measurement)}{gap_text}")
