"""Reads the DXF file of the balloon-moves script with ezdxf and prints the model
space's lines (ends), texts (value and insertion point) and block references
(insertion point), one per line in drawing order; the drawing's hidden base text is left
out."""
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
    elif kind == "TEXT" and entity.dxf.layer.upper() != "QDN_BASE":
        print(f"TEXT '{entity.dxf.text}' at {point(entity.dxf.insert)}")
    elif kind == "INSERT":
        print(f"INSERT at {point(entity.dxf.insert)}")
