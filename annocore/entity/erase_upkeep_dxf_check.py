#!/usr/bin/python3
"""Prints the balloons and parts-list rows of a DXF file as ezdxf reads them.

  erase_upkeep_dxf_check.py FILE
      audits the file, then prints one line per balloon or row in file order:
        DOREV|{detail}
        ROW|iDoRev|number cell|ptBase0

Exit status: 0 when the file reads without audit errors, 1 when not, 77 when ezdxf is
not installed.
"""
import os
import sys

sys.dont_write_bytecode = True  # nothing is written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "commands"))
from placement_dxf_check import annotations  # noqa: E402  (exits 77 without ezdxf)


def main(path):
    found = annotations(path)
    if found is None:
        return 1
    for kind, texts, points, ints in found:
        if kind == "_ZRV_REG_DOREV":
            print("DOREV|%s" % texts[4])
        elif kind == "_ZRV_REG_TABLEROW":
            cells = texts[4]
            print("ROW|%d|%s|%s" % (ints[2], cells[: cells.find("}") + 1], points[0]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
