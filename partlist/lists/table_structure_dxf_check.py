#!/usr/bin/python3
"""Prints the balloons and parts-list rows of a DXF file as ezdxf reads them.

  table_structure_dxf_check.py FILE
      audits the file, then prints in file order one line per row and per balloon:
        ROW|number|y of its position|row height|text colour|text style
        DOREV|text colour|text style

Exit status: 0 when the file reads without audit errors, 1 when not, 77 when ezdxf is
not installed.
"""
import os
import sys

sys.dont_write_bytecode = True  # nothing is written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "annocore", "commands"))
from placement_dxf_check import annotation_tags, number  # noqa: E402  (exits 77 without ezdxf)


def main(path):
    found = annotation_tags(path)
    if found is None:
        return 1
    for kind, tags in found:
        ints = [t.value for t in tags if t.code == 70]
        reals = [t.value for t in tags if t.code == 40]
        texts = [t.value for t in tags if t.code == 1]
        points = [t.value for t in tags if t.code == 11]
        if kind == "_ZRV_REG_TABLEROW":
            # ints: row type, shown, number, columns, four colours...; reals: scale, row
            # height...; texts: design, class, table, text style, cells, flag.
            print("ROW|%d|%s|%s|%d|%s" % (ints[2], number(points[0][1]), number(reals[1]), ints[7], texts[3]))
        elif kind == "_ZRV_REG_DOREV":
            print("DOREV|%d|%s" % (ints[6], texts[3]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
