#!/usr/bin/python3
"""Prints the balloons, parts-list rows and table-definition POINTs of a DXF file as
ezdxf reads them.

  rows_dxf_check.py FILE
      audits the file, then prints in file order one line per balloon or row and one per
      POINT carrying _ZRV_REG_TABLEDEFINE:
        DOREV|{detail}
        ROW|iDoRev|cells
        TABLEDEFINE|position|layer|layer off|layer frozen|name|columns...

Exit status: 0 when the file reads without audit errors, 1 when not, 77 when ezdxf is
not installed.
"""
import os
import sys

sys.dont_write_bytecode = True  # nothing is written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "annocore", "commands"))
from placement_dxf_check import annotations, point_text  # noqa: E402  (exits 77 without ezdxf)
import ezdxf  # noqa: E402


def main(path):
    found = annotations(path)
    if found is None:
        return 1
    for kind, texts, points, ints in found:
        if kind == "_ZRV_REG_DOREV":
            print("DOREV|%s" % texts[4])
        elif kind == "_ZRV_REG_TABLEROW":
            print("ROW|%d|%s" % (ints[2], texts[4]))
    doc = ezdxf.readfile(path)
    for e in doc.modelspace().query("POINT"):
        if not e.has_xdata("_ZRV_REG_TABLEDEFINE"):
            continue
        items = [t.value for t in e.get_xdata("_ZRV_REG_TABLEDEFINE")]
        layer = doc.layers.get(e.dxf.layer)
        print("TABLEDEFINE|%s|%s|%s|%s|%s" % (point_text(e.dxf.location), e.dxf.layer, layer.is_off(),
                                              layer.is_frozen(), "|".join(str(v) for v in items)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
