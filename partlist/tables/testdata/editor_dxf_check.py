#!/usr/bin/python3
"""Prints the parts-list rows of a DXF file as ezdxf reads them, one line each in file
order: ROW|number|x|y|top|cells (the row's number, its lower-left corner, its border-top
mark iFlagPos and its cells, each "content|value|width|alignment|shown" between braces).

  editor_dxf_check.py FILE

Exit status: 0 when the file reads without audit errors, 1 when not, 77 when ezdxf is
not installed.
"""
import os
import sys

sys.dont_write_bytecode = True  # nothing is written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "annocore", "commands"))
from placement_dxf_check import annotation_tags  # noqa: E402  (exits 77 without ezdxf)


def number(v):
    return ("%.4f" % v).rstrip("0").rstrip(".")


def main(path):
    found = annotation_tags(path)
    if found is None:
        return 1
    for kind, tags in found:
        if kind != "_ZRV_REG_TABLEROW":
            continue
        texts = [t.value for t in tags if t.code == 1]
        points = [t.value for t in tags if t.code == 11]
        ints = [t.value for t in tags if t.code == 70]
        print("ROW|%d|%s|%s|%d|%s" % (ints[2], number(points[0][0]), number(points[0][1]), ints[8], texts[4]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
