#!/usr/bin/python3
"""Prints the segment lines of a DXF file as ezdxf reads them.

  segment_dxf_check.py FILE
      audits the file, then prints in model-space order one line per entity:
        INSERT|block name|x,y            followed by one line per LINE of the block:
          LINE|x1,y1|x2,y2|colour
        TEXT|text|x,y|rotation|colour    (a TEXT of model space, at its alignment point)
        LOOSE LINE|x1,y1|x2,y2|colour    (a LINE of model space)
      Numbers are rounded to 4 decimals.

Exit status: 0 when the file reads without audit errors, 1 when not, 77 when ezdxf is
not installed.
"""
import sys

sys.dont_write_bytecode = True  # nothing is written into the source tree
try:
    import ezdxf
except ImportError:
    sys.exit(77)


def number(value):
    text = "%.4f" % value
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def point(p):
    return "%s,%s" % (number(p[0]), number(p[1]))


def line(entity):
    return "%s|%s|%d" % (point(entity.dxf.start), point(entity.dxf.end), entity.dxf.color)


def main(path):
    document = ezdxf.readfile(path)
    auditor = document.audit()
    if auditor.has_errors:
        for error in auditor.errors:
            print("AUDIT|%s" % error.message)
        return 1
    for entity in document.modelspace():
        kind = entity.dxftype()
        if kind == "INSERT":
            print("INSERT|%s|%s" % (entity.dxf.name, point(entity.dxf.insert)))
            for inner in document.blocks.get(entity.dxf.name):
                if inner.dxftype() == "LINE":
                    print("  LINE|%s" % line(inner))
        elif kind == "TEXT":
            at = entity.dxf.align_point if entity.dxf.hasattr("align_point") else entity.dxf.insert
            print("TEXT|%s|%s|%s|%d" % (entity.dxf.text, point(at), number(entity.dxf.rotation), entity.dxf.color))
        elif kind == "LINE":
            print("LOOSE LINE|%s" % line(entity))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
