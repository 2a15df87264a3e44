#!/usr/bin/python3
"""Prints what a DXF file saved with older weld symbols, or with their exploded pieces,
holds, as ezdxf reads it.

  weld_dxf_check.py FILE
      audits the file, then prints:
        entities: TYPE=COUNT ... (model space, sorted by type)
        LINE x1,y1 x2,y2 colour      (one line per LINE, ends to three decimals)
        CIRCLE x,y r colour          (one line per CIRCLE)
        audit: clean | N errors

Exit status: 0 when the file reads, 1 when not, 77 when ezdxf is not installed.
"""
import sys

from legacy_dxf_reading import audit_line, entities_line, read_audited


def point(p):
    return f"{p.x:.3f},{p.y:.3f}"


def main(path):
    doc, auditor = read_audited(path)
    if doc is None:
        return 1
    counts = {}
    shapes = []
    for entity in doc.modelspace():
        name = entity.dxftype()
        counts[name] = counts.get(name, 0) + 1
        if name == "LINE":
            shapes.append(f"LINE {point(entity.dxf.start)} {point(entity.dxf.end)} {entity.dxf.color}")
        elif name == "CIRCLE":
            shapes.append(f"CIRCLE {point(entity.dxf.center)} {entity.dxf.radius:.3f} {entity.dxf.color}")
    print(entities_line(counts))
    for shape in shapes:
        print(shape)
    print(audit_line(auditor))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
